/*
 * Hands the arguments after the program name, and a lookup in the environment, to Hauptprogramm,
 * whose result is the exit status.
 */
#include <cstdlib>
#include <span>

#include "programm.h"

int main(int argc, char** argv)
{
    const std::span<const char* const> argumente(argv + 1,
                                                 static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
    return morvalen::umwerten::Hauptprogramm(
        argumente, [](const char* name) { return static_cast<const char*>(std::getenv(name)); });
}
