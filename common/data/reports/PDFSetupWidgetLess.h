#pragma once

#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

class QAbstractItemModel;
class QPixmap;

namespace Common::PDF {

// One report, run once: collects the template path, named variables, texts,
// pictures and tables, then fills a report engine with them and opens its
// preview. Models and pictures are not owned and must outlive generate().
class PDFSetupWidgetLess : public QObject
{
    Q_OBJECT
public:
    explicit PDFSetupWidgetLess(QObject* parent = nullptr);

    // Called once for every PDF file printed from the preview.
    void setPdfSavedCallback(std::function<void()> callback);
    void setTemplatePath(const QString& path);

    void addVariable(const QString& name, const QString& value);
    void addTable(const QString& name, const QString& caption, QAbstractItemModel* model);
    void addImage(const QString& name, const QString& caption, QPixmap* picture);
    void addText(const QString& name, const QString& caption, const QString& value);

    // Returns when the preview has closed; opens nothing when the template
    // does not load.
    void generate();

public slots:
    void onPdfSaved(const QString& fileName);

private:
    struct Table
    {
        QString name;
        QString caption;
        QAbstractItemModel* model;
    };
    struct Picture
    {
        QString name;
        QString caption;
        QPixmap* picture;
    };
    struct Text
    {
        QString name;
        QString caption;
        QString value;
    };
    struct Variable
    {
        QString name;
        QString value;
    };

    QVector<Table> m_tables;
    QVector<Picture> m_pictures;
    QVector<Text> m_texts;
    QVector<Variable> m_variables;
    QString m_templatePath;
    std::function<void()> m_onSaved;
};

} // namespace Common::PDF
