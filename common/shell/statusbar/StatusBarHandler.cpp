/*
 * Fills a status bar with five labels and keeps them in step with the link state, the language and
 * a free text. Changes are first stored in members; writeLabels() then renders state, device and
 * link from them, so a language switch can redraw without a new event. Before prepare() has made
 * the labels, incoming changes are only stored, and prepare() shows them at its end.
 */
#include "common/shell/statusbar/StatusBarHandler.h"

#include "common/data/widgets/ElidedLabel.h"
#include "common/shell/notices/ConnectionState.h"
#include "common/shell/notices/ConnectionTypeTrProvider.h"

#include <QLabel>
#include <QStatusBar>

namespace Common {

namespace {

constexpr int kLabelPointSize = 9;

// Link states and word keys are numbered separately, so they are mapped: state 3 gives key
// Listenning, which is 2. An unlisted state reads as disconnected.
int wordKey(int state)
{
    switch (state) {
    case Connected:
        return ConnectionTypeTrProvider::Connected;
    case Connecting:
        return ConnectionTypeTrProvider::Connecting;
    case 3:
        return ConnectionTypeTrProvider::Listenning;
    default:
        return ConnectionTypeTrProvider::Disconnected;
    }
}

// Model, serial number and link come from the device and the system: as
// long as they may be, they never set the window's width.
bool fromOutside(int index)
{
    return index == StatusBarHandler::ModelLabel || index == StatusBarHandler::SerialLabel
           || index == StatusBarHandler::LinkLabel;
}

// The cast is unchecked: pass only labels at indexes for which fromOutside() is true, since
// prepare() makes just those as ElidedLabel.
void showWhole(QLabel* label, const QString& text)
{
    static_cast<ElidedLabel*>(label)->setWholeText(text);
}

} // namespace

void StatusBarHandler::retranslate()
{
    writeLabels();
}

void StatusBarHandler::onConnectionStateChange(int state, const Communication::DeviceConnectionInfo& info)
{
    m_state = state;
    m_info = info;
    writeLabels();
}

void StatusBarHandler::prepare(QStatusBar* statusBar)
{
    if (!m_labels.isEmpty())
        return;
    for (int i = 0; i < LabelCount; ++i) {
        QLabel* label = fromOutside(i) ? new ElidedLabel : new QLabel;
        // Model and serial number come from the device: never markup.
        label->setTextFormat(Qt::PlainText);
        m_labels.append(label);
    }
    QFont font = m_labels.first()->font();
    font.setPointSize(kLabelPointSize);
    for (QLabel* label : qAsConst(m_labels)) {
        label->setFont(font);
        label->setAlignment(Qt::AlignLeft);
    }
    m_labels[StateLabel]->setText(ConnectionTypeTrProvider().translate(ConnectionTypeTrProvider::Disconnected));
    // The bar becomes the labels' parent and deletes them, so the pointers in m_labels are valid
    // only while it lives.
    for (QLabel* label : qAsConst(m_labels))
        statusBar->addWidget(label, 0);
    // What arrived before the bar existed.
    writeLabels();
    m_labels[FreeTextLabel]->setText(m_freeText);
}

void StatusBarHandler::setText(const QString& text)
{
    m_freeText = text;
    if (!m_labels.isEmpty())
        m_labels[FreeTextLabel]->setText(text);
}

QLabel* StatusBarHandler::label(int index) const
{
    return index >= 0 && index < m_labels.size() ? m_labels.at(index) : nullptr;
}

void StatusBarHandler::writeLabels()
{
    if (m_labels.isEmpty())
        return;
    m_labels[StateLabel]->setText(ConnectionTypeTrProvider().translate(wordKey(m_state)));
    // Device and link texts are blank in the other states, though m_info keeps what came last.
    const bool connected = m_state == Connected;
    showWhole(m_labels[ModelLabel], connected ? m_info.device.model : QString());
    showWhole(m_labels[SerialLabel], connected ? m_info.device.serialNumber : QString());
    showWhole(m_labels[LinkLabel], connected ? m_info.connection.toString() : QString());
}

} // namespace Common
