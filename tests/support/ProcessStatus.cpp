/*
 * Reads /proc word by word until one equals the field, colon included, then converts the number
 * after it: 1000 kibibytes give 1.024.
 */
#include "support/ProcessStatus.h"

#include <fstream>
#include <string>

namespace tessarune::test {

double statusMegabytes(const char* field, const QString& process) {
    std::ifstream status(("/proc/" + process + "/status").toStdString());
    for (std::string word; status >> word;) {
        if (double kibibytes = 0; word == field && status >> kibibytes)
            return kibibytes * 1024 / 1e6;
    }
    return 0;
}

} // namespace tessarune::test
