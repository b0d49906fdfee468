// A CSV file loaded as the program loads one: metadata block, header and data
// lines, numbers read in dot or comma mode. Input: byte 0 picks the metadata
// block (bit 0), the decimal mode (bit 1) and the column separator (bits
// 2-3); the rest is the file.
#include "fuzz/FuzzSupport.h"

#include "common/data/csv/AbstractLineHandler.h"
#include "common/data/csv/CsvFormat.h"
#include "common/data/csv/ICsvMetaDataHandler.h"
#include "common/data/csv/IHeaderHandler.h"
#include "common/data/csv/ILoaderCreator.h"
#include "common/data/csv/ILoaderErrorHandler.h"
#include "common/data/csv/IMetaDataInfo.h"
#include "common/data/csv/ISettings.h"
#include "common/data/csv/LoadCsv.h"
#include "common/data/csv/LoadError.h"
#include "common/data/csv/Loader.h"
#include "common/data/csv/LoadingContext.h"
#include "common/data/csv/MetaDataBlockParser.h"
#include "common/data/files/IFilePathGetter.h"
#include "common/data/files/IFileWrapper.h"

#include <QBuffer>

#include <cmath>
#include <cstddef>
#include <cstdint>

using namespace Common::CSV;

namespace {

// The file of the input, opened from memory.
class MemoryFile : public Common::IFileWrapper
{
public:
    // The buffer points at this object's own copy of the bytes instead of holding them itself.
    // m_bytes is declared before m_buffer so that it is constructed first and destroyed last.
    explicit MemoryFile(const QByteArray& bytes) : m_bytes(bytes) { m_buffer.setBuffer(&m_bytes); }
    bool open(const QString&, bool text) override
    {
        // The path is ignored. In text mode QIODevice turns "\r\n" into "\n" while reading, so
        // both ways of opening can yield different bytes from the same input.
        return m_buffer.open(text ? QIODevice::ReadOnly | QIODevice::Text : QIODevice::ReadOnly);
    }
    bool close() override
    {
        m_buffer.close();
        return true;
    }
    // The device stays owned by this object and must not be used after it.
    QIODevice* device() override { return &m_buffer; }

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
};

// Answers with a fixed path, the same one CheckedError expects to find in each reported error; the
// two have to be changed together.
class ChosenPath : public Common::IFilePathGetter
{
public:
    QString getPath() override { return QStringLiteral("run.csv"); }
};

class MemoryLoaderCreator : public ILoaderCreator
{
public:
    explicit MemoryLoaderCreator(const QByteArray& bytes) : m_bytes(bytes) {}
    // Each call wraps the bytes in a new MemoryFile, so loaders never share a read position. The
    // name argument is not used.
    std::shared_ptr<Loader> createLoader(ILineHandler& lineHandler, IHeaderHandler& headerHandler,
                                         const QString&, bool readMetaDataFirst,
                                         const QString& separator) const override
    {
        return std::make_shared<Loader>(std::make_shared<MemoryFile>(m_bytes),
                                        std::make_shared<ChosenPath>(), lineHandler,
                                        headerHandler, readMetaDataFirst, separator);
    }

private:
    QByteArray m_bytes;
};

class FixedSettings : public ISettings
{
public:
    FixedSettings(QString separator, bool dotDecimal)
        : m_separator(std::move(separator)), m_dotDecimal(dotDecimal)
    {
    }
    // The setters do nothing, so the separator and decimal mode taken from the input hold for the
    // whole load.
    void setColumnSeparator(const ColumnSeparator&) override {}
    void setDecimalSeparator(DecimalSeparator) override {}
    QString columnSeparator() const override { return m_separator; }
    bool isDotDecimal() const override { return m_dotDecimal; }

private:
    QString m_separator;
    bool m_dotDecimal;
};

// Accepts two outcomes, a file without data rows or a refused line, and stops the run on any other
// error code. The flags are compared with the result of loadCsv at the end.
class CheckedError : public ILoaderErrorHandler
{
public:
    void onLoadError(const LoadError& error) override
    {
        FUZZ_CHECK(error.filePath == QLatin1String("run.csv"));
        if (error.code == LoadError::NoDataRows) {
            noRows = true;
            return;
        }
        FUZZ_CHECK(error.code == LoadError::LineRefused);
        // Line numbers in errors count from 1, so 0 would mean the position was not filled in.
        FUZZ_CHECK(error.lineNumber >= 1);
        refused = true;
    }
    bool refused = false;
    bool noRows = false;
};

// Every cell read as a number; a line starting with "x" is refused. Lines
// with cells it took are rows.
class NumberLines : public AbstractLineHandler
{
public:
    using AbstractLineHandler::AbstractLineHandler;
    // The refusal test comes before the count, so a line whose first cell is "x" never adds to
    // rows. An empty cell list is accepted without being counted.
    bool handleLine(const QStringList& cells) override
    {
        if (!cells.isEmpty() && cells.first() == QLatin1String("x"))
            return false;
        if (!cells.isEmpty())
            ++rows;
        for (const QString& cell : cells) {
            const auto number = parseNumber(cell);
            // A cell that is not a number is fine and gives no value, but a value that is given
            // must not be infinite or NaN.
            FUZZ_CHECK(!number || std::isfinite(number->value));
        }
        return true;
    }
    QString errorText() const override { return QStringLiteral("refused"); }

    int rows = 0;
};

class Headers : public IHeaderHandler
{
public:
    // The results are dropped on purpose: the point is that both functions cope with whatever text
    // a header cell holds.
    void handleHeader(const QStringList& cells) override
    {
        for (const QString& cell : cells) {
            nameOfHeader(cell);
            unitOfHeader(cell);
        }
    }
};

class RunInfo : public MetaData::IMetaDataInfo
{
public:
    // The ids double as positions in the list that name builds, so a new id needs a name at the
    // same position; an id past the end gives an empty name.
    QVector<int> ids() const override { return {0, 1, 2}; }
    QString name(int id) const override
    {
        return QStringList{QStringLiteral("Operator"), QStringLiteral("Sample"),
                           QStringLiteral("Comment")}
            .value(id);
    }
};

// Each known value goes back out escaped and reads the same.
class CheckedMetaData : public ICsvMetaDataHandler
{
public:
    explicit CheckedMetaData(bool hasMetaData) : m_hasMetaData(hasMetaData) {}
    void handleMetaData(const QMap<QString, QString>& metaData) override
    {
        // Metadata may only arrive when hasMetaData announced it.
        FUZZ_CHECK(m_hasMetaData);
        const RunInfo info;
        // The lambda runs for the values the parser passes on. An escaped value has to read back
        // unchanged and contain no newline, since a line break would split it over two lines of
        // the file.
        MetaDataBlockParser([](int, const QString& value) {
            FUZZ_CHECK(unescapeMetaValue(escapeMetaValue(value)) == value);
            FUZZ_CHECK(!escapeMetaValue(value).contains(QLatin1Char('\n')));
        }, info).parse(metaData);
    }
    bool hasMetaData() const override { return m_hasMetaData; }

private:
    bool m_hasMetaData;
};

// Indexed by two bits of the input, so it must keep exactly four entries.
const QString kSeparators[] = {QString(), QStringLiteral(";"), QStringLiteral(","),
                               QStringLiteral("\t")};

} // namespace

FUZZ_SET_UP_ONCE()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Byte 0 is needed for the options. The check also keeps the length below from becoming -1,
    // which QByteArray would take as a request to search for a terminating NUL.
    if (size < 1)
        return 0;
    const bool hasMetaData = data[0] & 1;
    const bool dotDecimal = data[0] & 2;
    // For a first byte of 7, bits 0 and 1 turn on metadata and dot mode, and (7 >> 2) & 3 is 1,
    // which picks the semicolon. Bits 4 to 7 have no effect.
    const QString& separator = kSeparators[(data[0] >> 2) & 3];
    const QByteArray file(reinterpret_cast<const char*>(data) + 1, int(size) - 1);

    const MemoryLoaderCreator creator(file);
    CheckedError errors;
    const FixedSettings settings(separator, dotDecimal);
    const LoadingContext context{creator, errors, settings};
    // Receives the same flag as the settings, so that the cells are parsed in the decimal mode the
    // loader is told about.
    NumberLines lines(dotDecimal);
    CheckedMetaData metaData(hasMetaData);
    Headers headers;
    const bool loaded = loadCsv(context, lines, metaData, headers, QStringLiteral("fuzz"));
    // A file that loads holds rows; one read whole without any is refused
    // as such, so that it cannot empty a run.
    FUZZ_CHECK(int(loaded) + int(errors.refused) + int(errors.noRows) == 1);
    FUZZ_CHECK(!loaded || lines.rows > 0);
    // Nothing is demanded of rows after a refusal, because lines may have been counted before the
    // refused one.
    FUZZ_CHECK(!errors.noRows || lines.rows == 0);
    return 0;
}
