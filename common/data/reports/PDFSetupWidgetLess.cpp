#include "common/data/reports/PDFSetupWidgetLess.h"

#include "common/data/reports/ReportEngine.h"
#include "common/data/settings/NKivoModelView.h"
#include "common/data/tables/EmptyDataModel.h"

#include <QImage>
#include <QPixmap>
#include <QStandardItemModel>

#include <memory>
#include <vector>

namespace Common::PDF {

namespace {

const QString kCaptionPrefix = QStringLiteral("VARIABLE_NAME_");
const QString kPictureSourcePrefix = QStringLiteral("SHOW ");

} // namespace

PDFSetupWidgetLess::PDFSetupWidgetLess(QObject* parent)
    : QObject(parent)
{
}

void PDFSetupWidgetLess::setPdfSavedCallback(std::function<void()> callback)
{
    m_onSaved = std::move(callback);
}

void PDFSetupWidgetLess::setTemplatePath(const QString& path)
{
    m_templatePath = path;
}

void PDFSetupWidgetLess::addVariable(const QString& name, const QString& value)
{
    m_variables.append({name, value});
}

void PDFSetupWidgetLess::addTable(const QString& name, const QString& caption, QAbstractItemModel* model)
{
    m_tables.append({name, caption, model});
}

void PDFSetupWidgetLess::addImage(const QString& name, const QString& caption, QPixmap* picture)
{
    m_pictures.append({name, caption, picture});
}

void PDFSetupWidgetLess::addText(const QString& name, const QString& caption, const QString& value)
{
    m_texts.append({name, caption, value});
}

void PDFSetupWidgetLess::generate()
{
    // A child of this object, so it goes when the report does.
    auto* engine = new Reports::ReportEngine(this);
    engine->setPrintVisible(false);
    Reports::ReportDataManager* data = engine->dataManager();

    for (const Variable& variable : qAsConst(m_variables))
        data->setReportVariable(kCaptionPrefix + variable.name, QVariant(variable.value));

    // A picture section prints through a source with one row when the picture
    // is given and none otherwise. The views live until the preview has closed.
    std::vector<std::unique_ptr<KivoModel::NKivoModelView>> pictureViews;
    for (const Picture& picture : qAsConst(m_pictures)) {
        pictureViews.push_back(std::make_unique<KivoModel::NKivoModelView>());
        KivoModel::NKivoModelView& view = *pictureViews.back();
        data->addModel(kPictureSourcePrefix + picture.name, view.model(), false);
        if (picture.picture) {
            data->setReportVariable(picture.name, picture.picture->toImage());
            view.addTitle(QString());
            data->setReportVariable(kCaptionPrefix + picture.name, QVariant(picture.caption));
        }
    }

    // Released with the views, after the preview: a deferred delete asked for
    // before it would run inside the preview's own event loop whenever
    // generate() is called outside one, taking the table from under the report.
    std::vector<std::unique_ptr<EmptyDataModel>> emptyModels;
    for (const Table& table : qAsConst(m_tables)) {
        QAbstractItemModel* model = table.model;
        if (!model) {
            emptyModels.push_back(std::make_unique<EmptyDataModel>());
            model = emptyModels.back().get();
        }
        data->addModel(table.name, model, false);
        data->setReportVariable(kCaptionPrefix + table.name, QVariant(table.caption));
    }

    for (const Text& text : qAsConst(m_texts)) {
        data->setReportVariable(text.name, QVariant(text.value));
        data->setReportVariable(kCaptionPrefix + text.name, QVariant(text.caption));
    }

    if (engine->loadFromFile(m_templatePath)) {
        connect(engine, &Reports::ReportEngine::printedToPDF, this, &PDFSetupWidgetLess::onPdfSaved);
        engine->previewReport();
    }
}

void PDFSetupWidgetLess::onPdfSaved(const QString& fileName)
{
    Q_UNUSED(fileName)
    if (m_onSaved)
        m_onSaved();
}

} // namespace Common::PDF

#include "moc_PDFSetupWidgetLess.cpp"
