#pragma once

#include "common/shell/messages/AbstractMessageBoxHandler.h"

#include <QPointer>
#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

namespace Common {

class MessageBoxTrProvider;

// Shows every box of the program: modal, with the program's title, centred on
// the main window once that exists.
class MultiMessageBoxHandler : public AbstractMessageBoxHandler
{
public:
    // Runs a prepared box and returns the button it ended with. The default
    // runs it modally (exec()); tests install one that answers without a
    // person.
    using BoxRunner = std::function<int(QMessageBox& box)>;

    MultiMessageBoxHandler();
    ~MultiMessageBoxHandler() override;

    bool show(const MessageBoxRequest& request) override;
    bool ask(const MessageBoxRequest& request) override;

    void setTitle(const QString& title);
    QString title() const { return m_title; }
    void setParent(QWidget* parent);
    QWidget* parent() const { return m_parent; }

    void setBoxRunner(BoxRunner runner);

private:
    int run(const MessageBoxRequest& request, bool question);

    QString m_title;
    QPointer<QWidget> m_parent;
    BoxRunner m_runner;
    MessageBoxTrProvider* m_trProvider;
};

} // namespace Common
