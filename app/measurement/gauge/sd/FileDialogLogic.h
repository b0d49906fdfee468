#pragma once

#include "app/measurement/gauge/sd/IFileDialogLogic.h"
#include "common/data/files/LocationFilePathGetter.h"

namespace Common {
class IFileUtilFactory;
}

namespace Ryn::Fg::Sd {

class IDataReceiver;

// The preview's two actions on one file of the card: save its text as the
// gauge sent it, or take it as the gauge tab's run data when it holds samples.
class FileDialogLogic : public IFileDialogLogic
{
public:
    // A card file is a result: its save starts in the results folder.
    static constexpr const char* kSaveKey = Common::LocationFilePathGetter::kResultsKey;

    FileDialogLogic(const Common::IFileUtilFactory& files, IDataReceiver& receiver,
                    const QByteArray& name, const QByteArrayList& lines);

    void onSaveClicked() override;
    Use onUseClicked() override;
    const QByteArray& fileName() const override { return m_name; }
    const QByteArrayList& fileData() const override { return m_lines; }

    // Every line followed by CR LF, the last one too.
    static QByteArray fileBytes(const QByteArrayList& lines);
    // The card's file name as a name the PC can take: no folders, none of
    // the characters Windows refuses; empty when nothing usable is left.
    static QString proposedFileName(const QByteArray& cardName);

private:
    const Common::IFileUtilFactory& m_files;
    IDataReceiver& m_receiver;
    QByteArray m_name;
    QByteArrayList m_lines;
};

} // namespace Ryn::Fg::Sd
