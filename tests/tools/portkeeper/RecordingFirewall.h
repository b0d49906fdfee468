#pragma once

#include "tools/portkeeper/IFirewall.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <string>

// An in-memory firewall that records every call in order and can fail any of them.
class RecordingFirewall : public Portkeeper::IFirewall {
public:
    // Calls made, as "call" or "call(argument)", including the ones made to fail.
    QStringList calls;
    // Names of the rules in the collection, in order.
    QStringList ruleNames;
    long currentProfiles = Portkeeper::kProfileDomain;

    // Makes the given occurrence (1-based; 0 = every one) of a call return result.
    void failOn(const QString& call, Portkeeper::HResult result, int occurrence = 0);

    // Objects handed out and not yet released.
    int liveObjects() const { return m_liveObjects; }
    // Successful initialisations not yet undone; false once more were undone than made.
    int initialisations() const { return m_initialisations; }
    bool balanced() const { return m_balanced; }

    static QString fromWide(const std::wstring& text);

    Portkeeper::HResult initialize() override;
    void uninitialize() override;
    Portkeeper::HResult createPolicy(Portkeeper::IFirewallPolicy*& policy) override;
    Portkeeper::HResult createRule(Portkeeper::IFirewallRule*& rule) override;

    // For the objects handed out.
    Portkeeper::HResult record(const QString& call);
    Portkeeper::HResult record(const QString& call, const QString& argument);
    void created() { ++m_liveObjects; }
    void released(const QString& what);

private:
    Portkeeper::HResult recordEntry(const QString& call, const QString& entry);

    struct Failure {
        QString call;
        Portkeeper::HResult result;
        int occurrence;
    };
    QVector<Failure> m_failures;
    QHash<QString, int> m_counts;
    int m_liveObjects = 0;
    int m_initialisations = 0;
    bool m_balanced = true;
};
