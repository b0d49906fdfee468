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
    // A dialog the user works in, when one is open, is the box's parent: its
    // question ("Are you sure you wish to upload...") or refusal belongs
    // there, and a window manager keeps a box above its parent, so the
    // dialog stays in sight rather than under the window it does not belong
    // to. The box closes before the dialog's own event loop can end.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* parent = modal && modal->isVisible() ? modal : m_parent.data();
    auto* box = new QMessageBox(QMessageBox::Icon(request.icon), m_title, request.text, buttons,
                                parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box->setTextFormat(Qt::TextFormat(request.textFormat));
    if (question) {
        // The program's language, not Qt's own translation.
        box->button(QMessageBox::Yes)->setText(m_trProvider->translate(MessageBoxTrProvider::Yes));
        box->button(QMessageBox::No)->setText(m_trProvider->translate(MessageBoxTrProvider::No));
    }
    if (m_parent)
        centerOverParent(box, parent);
    const int result = m_runner ? m_runner(*box) : box->exec();
    box->deleteLater();
    return result;
}

} // namespace Common
