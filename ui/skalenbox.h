#pragma once
// A scale list of the converter page. It takes no Tab, but once clicked it
// shows its focus frame at once (Fusion waits for a key), and in its open
// list Space takes the current item as Return does. Its list drops down
// below it, at most MaxZeilen rows of ZeilenHoehe pixels with a scroll bar
// for the rest (Fusion would lay it over the box as a menu and ignore the
// row limit).

#include <QComboBox>

namespace morvalen {

class Skalenbox : public QComboBox {
    Q_OBJECT
public:
    static constexpr int MaxZeilen = 6;
    static constexpr int ZeilenHoehe = 16;

    explicit Skalenbox(QWidget* eltern = nullptr);

    void showPopup() override;
    void hidePopup() override;

signals:
    // The open list has closed, whether an item was taken or not; an item
    // taken has been handled by then.
    void ListeGeschlossen();

protected:
    void initStyleOption(QStyleOptionComboBox* option) const override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool listeBeobachtet_ = false;
};

}  // namespace morvalen
