/*
 * Lets the user enter an IP address and a port and keeps them in QSettings between runs. The
 * constructor builds the form and then fills it from the stored group, the destructor writes both
 * fields back, and address() and port() read straight from the edits. The label texts are set
 * separately, so that a language change can renew them without touching what was entered.
 */
#include "common/search/tab/DirectConnectionWidget.h"

#include "common/data/settings/store/SettingsWriteCheck.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Common {

namespace {

const QString kGroup = QStringLiteral("Direct Connection");
const QString kIpKey = QStringLiteral("IP");
const QString kPortKey = QStringLiteral("Port");
constexpr int kMinPort = 1;
constexpr int kMaxPort = 65535;

} // namespace

// One number from 0 to 255, then three more, each after a dot. The branches cover 250-255, 200-249
// and 0-199, so 249 takes the second and 256 as a whole fits none.
const char* const DirectConnectionWidget::kAddressPattern =
    "(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)(\\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)){3}";

DirectConnectionWidget::DirectConnectionWidget(QWidget* parent)
    : QWidget(parent), m_ipLineEdit(new QLineEdit(this)), m_portLine(new QSpinBox(this))
{
    setObjectName(QStringLiteral("DirectConnectionWidget"));
    resize(196, 75);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto* form = new QFormLayout();
    form->setObjectName(QStringLiteral("formLayout"));
    auto* ipLabel = new QLabel(this);
    ipLabel->setObjectName(QStringLiteral("label"));
    auto* portLabel = new QLabel(this);
    portLabel->setObjectName(QStringLiteral("label_2"));
    m_ipLineEdit->setObjectName(QStringLiteral("ipLineEdit"));
    m_portLine->setObjectName(QStringLiteral("portLine"));
    m_portLine->setRange(kMinPort, kMaxPort);
    m_portLine->setValue(kDefaultPort);
    form->addRow(ipLabel, m_ipLineEdit);
    form->addRow(portLabel, m_portLine);
    layout->addLayout(form);
    // Needs the labels to have their parent and object names already, because retranslate() finds
    // them by name.
    retranslate();

    const QRegularExpression pattern(QString::fromLatin1(kAddressPattern));
    QSettings settings;
    settings.beginGroup(kGroup);
    const QString storedIp = settings.value(kIpKey).toString();
    if (pattern.match(storedIp).hasMatch())
        m_ipLineEdit->setText(storedIp);
    // An unreadable value reads as 0, which the spin box lifts to its minimum.
    m_portLine->setValue(settings.value(kPortKey, kDefaultPort).toInt());
    settings.endGroup();
    // A validator restricts typing but not setText(), so the stored text is matched separately
    // above.
    m_ipLineEdit->setValidator(new QRegularExpressionValidator(pattern, m_ipLineEdit));
}

DirectConnectionWidget::~DirectConnectionWidget()
{
    // The child edits still exist here, as QWidget's own destructor deletes them later. The
    // address is stored as it stands, even half typed; text such as "192.168." is dropped by the
    // match in the constructor next time.
    QSettings settings;
    settings.beginGroup(kGroup);
    settings.setValue(kIpKey, m_ipLineEdit->text());
    settings.setValue(kPortKey, m_portLine->value());
    settings.endGroup();
    SettingsWriteCheck::written(settings);
}

QString DirectConnectionWidget::address() const
{
    return m_ipLineEdit->text();
}

int DirectConnectionWidget::port() const
{
    return m_portLine->value();
}

void DirectConnectionWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void DirectConnectionWidget::retranslate()
{
    findChild<QLabel*>(QStringLiteral("label"))->setText(tr("IP"));
    findChild<QLabel*>(QStringLiteral("label_2"))->setText(tr("Port"));
}

} // namespace Common

#include "moc_DirectConnectionWidget.cpp"
