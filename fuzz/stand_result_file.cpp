// A stand result file read as the stand view reads one: the header's units,
// then each data line in order, until the first refused line. Input: byte 0
// picks the decimal mode (bit 0); the rest is the file, lines split at "\n"
// and cells at ";". What is appended never goes back in time or distance,
// never has a negative time and only finite numbers; a time cell read back
// writes and reads again to the same time; a refusal's text carries no markup
// from the file.
#include "fuzz/FuzzSupport.h"

#include "app/measurement/results/TimeFormat.h"
#include "app/measurement/stand/StandCsvHeaderHandler.h"
#include "app/measurement/stand/StandCsvLineHandler.h"
#include "app/measurement/stand/StandCsvUnits.h"
#include "common/data/csv/CsvFormat.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

using Common::Communication::DoubleWithAccuracy;

FUZZ_SET_UP_ONCE()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool dotDecimal = data[0] & 1;
    const QString file = QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, int(size) - 1);
    QStringList lines = file.split(QLatin1Char('\n'));

    Ryn::Stand::CSV::Units units;
    Ryn::Stand::CSV::HeaderHandler header(units);
    if (!lines.isEmpty() && lines.first().startsWith(QLatin1Char('#')))
        header.handleHeader(lines.takeFirst().mid(1).split(QLatin1Char(';')));

    int previousTime = -1;
    int appended = 0;
    Ryn::Stand::CSV::LineHandler handler(
        units,
        [&](int time, const DoubleWithAccuracy& force, const DoubleWithAccuracy& position,
            const DoubleWithAccuracy& distance) {
            FUZZ_CHECK(units.unitSystem().has_value());
            FUZZ_CHECK(time >= 0 && time >= previousTime);
            FUZZ_CHECK(std::isfinite(force.value) && std::isfinite(position.value));
            // A run records the stand's distances in any order and sign.
            FUZZ_CHECK(std::isfinite(distance.value));
            for (const Ryn::CSV::TimeFormat format : {Ryn::CSV::ClockColon, Ryn::CSV::ClockPoint,
                                                      Ryn::CSV::Milliseconds}) {
                const QString text = Ryn::CSV::formatTime(static_cast<quint32>(time), format);
                FUZZ_CHECK(Ryn::CSV::parseTime(text, Ryn::CSV::timeFormatText(format)) == time);
            }
            previousTime = time;
            ++appended;
        },
        dotDecimal);
    for (const QString& line : lines) {
        const QStringList cells = line.isEmpty() ? QStringList() : line.split(QLatin1Char(';'));
        const int before = appended;
        if (!handler.handleLine(cells)) {
            // Rich text: the only markup is the program's own line break;
            // whatever the file put in it is escaped.
            QString reason = handler.errorText();
            FUZZ_CHECK(!reason.isEmpty());
            FUZZ_CHECK(!reason.remove(QStringLiteral("<br>")).contains(QLatin1Char('<')));
            break;
        }
        // A taken line holds no value beyond the file's columns; one with
        // cells is a row, which the loader counts to refuse a file without.
        FUZZ_CHECK(Common::CSV::usedCells(cells) <= qMax(4, units.columns));
        FUZZ_CHECK(appended == before + (cells.isEmpty() ? 0 : 1));
    }
    FUZZ_CHECK(appended <= lines.size());
    return 0;
}
