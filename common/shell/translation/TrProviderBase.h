#pragma once

#include "common/shell/translation/ITranslationProvider.h"

#include <QHash>
#include <QObject>

namespace Common {

// Base of the component providers: holds the key table and translates each
// source text in the context of the most derived class (its meta-object class
// name), so a provider only declares Q_OBJECT and fills the table.
//
//   class FooTrProvider : public Common::TrProviderBase
//   {
//       Q_OBJECT
//   public:
//       explicit FooTrProvider(QObject* parent = nullptr);
//   };
//   FooTrProvider::FooTrProvider(QObject* parent)
//       : TrProviderBase({QT_TR_NOOP("First"), QT_TR_NOOP("Second")}, parent) {}
//
// The texts must be string literals that live for the whole run (QT_TR_NOOP
// literals do).
class TrProviderBase : public QObject, public ITranslationProvider
{
    Q_OBJECT
public:
    // Keys are the positions 0, 1, 2 ... of the texts.
    explicit TrProviderBase(std::initializer_list<const char*> sourceTexts,
                            QObject* parent = nullptr);
    // Keys chosen by the provider (for tables with gaps).
    explicit TrProviderBase(const QHash<int, const char*>& sourceTexts,
                            QObject* parent = nullptr);

    QString translate(int key) const override;
    // The untranslated source text of a key; empty for an unknown key.
    QString sourceText(int key) const;

private:
    QHash<int, const char*> m_sourceTexts;
};

} // namespace Common
