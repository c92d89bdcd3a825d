// What the window shows in a message box: a dialog that does not block.

export function ZeigeFehler(text) {
  document.getElementById('FehlermeldungText').textContent = text;
  const dialog = document.getElementById('Fehlermeldung');
  if (typeof dialog.showModal === 'function' && !dialog.open) dialog.showModal();
}
