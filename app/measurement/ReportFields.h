#pragma once

#include "common/data/converters/StringDateHandler.h"
#include "common/data/converters/StringStringHandler.h"
#include "common/data/converters/StringTimeHandler.h"
#include "common/data/converters/VariantDateHandler.h"
#include "common/data/converters/VariantStringHandler.h"
#include "common/data/converters/VariantTimeHandler.h"
#include "common/data/runcontext/IPdfTranslatorInfo.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QTime>
#include <QVariant>

#include <memory>

// The eight report values that both run contexts carry under the same ids:
// 0 author, 1 date, 2 time, 3 title, 4 introduction, 5 summary, 6 header,
// 7 footer. A record type has the fields author, date, time, title,
// introduction, summary, header and footer.
namespace Ryn::ReportFields {

inline const QString kDateFormat = QStringLiteral("dd-MM-yyyy");
inline const QString kTimeFormat = QStringLiteral("hh:mm:ss");

template <typename Record>
QString* textField(Record& r, int id)
{
    switch (id) {
    case 0: return &r.author;
    case 3: return &r.title;
    case 4: return &r.introduction;
    case 5: return &r.summary;
    case 6: return &r.header;
    case 7: return &r.footer;
    default: return nullptr;
    }
}

// Each call converts through a converter made for it.
template <typename Record>
std::unique_ptr<Common::DataHandlers::IStringDataHandler> textConverter(Record& r, int id)
{
    using namespace Common::DataHandlers;
    if (QString* field = textField(r, id))
        return std::make_unique<StringStringHandler>(field);
    if (id == 1)
        return std::make_unique<StringDateHandler>(&r.date, kDateFormat);
    if (id == 2)
        return std::make_unique<StringTimeHandler>(&r.time, kTimeFormat);
    return nullptr;
}

template <typename Record>
std::unique_ptr<Common::DataHandlers::IVariantDataHandler> variantConverter(Record& r, int id)
{
    using namespace Common::DataHandlers;
    if (QString* field = textField(r, id))
        return std::make_unique<VariantStringHandler>(field);
    if (id == 1)
        return std::make_unique<VariantDateHandler>(&r.date);
    if (id == 2)
        return std::make_unique<VariantTimeHandler>(&r.time);
    return nullptr;
}

template <typename Record>
QVariant value(const Record& r, int id)
{
    if (const QString* field = textField(const_cast<Record&>(r), id))
        return *field;
    if (id == 1)
        return r.date;
    if (id == 2)
        return r.time;
    return QVariant();
}

template <typename Record>
QString text(const Record& r, int id)
{
    if (const QString* field = textField(const_cast<Record&>(r), id))
        return *field;
    if (id == 1)
        return r.date.toString(kDateFormat);
    if (id == 2)
        return r.time.toString(kTimeFormat);
    return QString();
}

// Rows of the setup dialog for ids 0-7; report entries without a value use noValueRow.
inline quint64 rowKind(int id)
{
    using Common::RunContext::rowKindOf;
    if (id == 1)
        return rowKindOf(true, true, 2);
    if (id == 2)
        return rowKindOf(true, true, 1);
    if (id >= 0 && id < 8)
        return rowKindOf(true, true, 0);
    return rowKindOf(false, false, 4);
}

constexpr quint64 kNoValueRow = Common::RunContext::rowKindOf(true, false, 4);

// The settings keys of ids 0-7.
inline QString keyName(int id)
{
    static const char* const keys[] = {"Author", "Date", "Time", "Title",
                                       "Introduction", "Summary", "Header", "Footer"};
    return id >= 0 && id < 8 ? QString::fromLatin1(keys[id]) : QString();
}

// Default texts of the text values, by id.
QMap<int, QString> defaultTexts();

} // namespace Ryn::ReportFields
