#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace Common::Widgets {

// Reads and writes a QVariant from an editor widget. The base holds no value.
class WidgetWrapper : public QObject
{
    Q_OBJECT
public:
    explicit WidgetWrapper(QWidget* editor = nullptr, QObject* parent = nullptr);
    // Deletes an editor that never reached a layout.
    ~WidgetWrapper() override;

    virtual void setValue(const QVariant& value);
    virtual QVariant value() const;

    QWidget* widget() const { return m_editor; }

private:
    QPointer<QWidget> m_editor;
};

// A new wrapper with a new editor: 0 line edit, 1 time edit "hh:mm:ss",
// 2 date edit, 4 a line edit without value, others no editor.
WidgetWrapper* createEditorWrapper(unsigned editorKind);

} // namespace Common::Widgets
