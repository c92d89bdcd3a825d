/*
 * Builds the German sentences the batch form reports for a line it rejects, and the "Zeile n: "
 * prefix put before them.
 */
#include "texte/stapeltexte.h"

#include "formate/zahltext.h"

namespace morvalen {

std::string ZuWenigeFelderSatz(bool kommaGetrennt)
{
    std::string satz = "Zu wenige Felder: mindestens Tabelle, Ein, Aus und ein Wert.";
    if (kommaGetrennt)
        satz += " Die Zeile ist wohl durch „,“ getrennt; erwartet wird „;“ zwischen den Feldern.";
    return satz;
}

std::string ZeileZuLangSatz(std::uint64_t zeichen, std::uint64_t erlaubt)
{
    return "Die Zeile ist " + FormatiereGanz(zeichen) + " Zeichen lang, erlaubt sind " +
           FormatiereGanz(erlaubt) + ".";
}

void SetzeZeilenanfang(std::string& meldung, std::uint64_t nummer)
{
    // assign drops whatever the message held, so one string can be reused line after line.
    meldung.assign("Zeile ");
    meldung += FormatiereGanz(nummer);
    meldung += ": ";
}

}  // namespace morvalen
