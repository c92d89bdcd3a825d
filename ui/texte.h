#pragma once
// The engine's texts are UTF-8 string views; Qt wants QString.

#include <QString>
#include <QStringList>
#include <span>
#include <string_view>

namespace morvalen {

inline QString AlsText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QStringList AlsZeilen(std::span<const std::string_view> zeilen)
{
    QStringList liste;
    liste.reserve(static_cast<qsizetype>(zeilen.size()));
    for (std::string_view zeile : zeilen)
        liste.append(AlsText(zeile));
    return liste;
}

}  // namespace morvalen
