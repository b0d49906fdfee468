#include "common/shell/messages/MultiMessageBoxHandler.h"

#include "common/shell/messages/MessageBoxRequest.h"
#include "common/shell/messages/MessageBoxTrProvider.h"
#include "common/shell/messages/WidgetPlacement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace Common {

MultiMessageBoxHandler::MultiMessageBoxHandler()
    : m_trProvider(new MessageBoxTrProvider)
{
}

MultiMessageBoxHandler::~MultiMessageBoxHandler()
{
    delete m_trProvider;
}

bool MultiMessageBoxHandler::show(const MessageBoxRequest& request)
{
    run(request, false);
    return true;
}

bool MultiMessageBoxHandler::ask(const MessageBoxRequest& request)
{
    return run(request, true) == QMessageBox::Yes;
}

void MultiMessageBoxHandler::setTitle(const QString& title)
{
    m_title = title;
}

void MultiMessageBoxHandler::setParent(QWidget* parent)
{
    m_parent = parent;
}

void MultiMessageBoxHandler::setBoxRunner(BoxRunner runner)
{
    m_runner = std::move(runner);
}

int MultiMessageBoxHandler::run(const MessageBoxRequest& request, bool question)
{
    const QMessageBox::StandardButtons buttons =
        question ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok;
    auto* box = new QMessageBox(QMessageBox::Icon(request.icon), m_title, request.text, buttons,
                                m_parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box->setTextFormat(Qt::TextFormat(request.textFormat));
    if (question) {
        // The program's language, not Qt's own translation.
        box->button(QMessageBox::Yes)->setText(m_trProvider->translate(MessageBoxTrProvider::Yes));
        box->button(QMessageBox::No)->setText(m_trProvider->translate(MessageBoxTrProvider::No));
    }
    // Over the dialog the user works in, when one is open: its own refusal
    // ("Chosen file is invalid!") belongs there, not on the window behind.
    // The box stays the window's child, so it outlives the dialog.
    if (m_parent) {
        const QWidget* modal = QApplication::activeModalWidget();
        centerOverParent(box, modal && modal->isVisible() ? modal : m_parent);
    }
    const int result = m_runner ? m_runner(*box) : box->exec();
    box->deleteLater();
    return result;
}

} // namespace Common
