/*
 * Supplies the message boxes and file services that the configuration tab's controller asks for,
 * without opening a box. ConfigQuestions answers the two scripted questions and notes them in
 * order, while ConfigDeps hands out that object, a recorder for file and JSON messages, and real
 * box classes built over one recording handler. A test sets the answers first, lets the controller
 * act, then reads what was asked or recorded. The two recorders passed in must outlive the bundle,
 * which holds them by reference.
 */
#pragma once

#include "app/shell/IControllerDeps.h"
#include "app/shell/messages/IMessageBoxes.h"
#include "app/shell/messages/IStandMessageBoxes.h"
#include "app/shell/messages/MessageBoxManager.h"
#include "common/data/csv/CsvControllerDeps.h"
#include "common/data/files/FileUtilFactory.h"
#include "common/shell/messages/IMessageBoxControllerDeps.h"
#include "common/shell/messages/IMessageBoxesUnsavedWorkspace.h"
#include "common/shell/messages/MessageBoxQueue.h"
#include "common/shell/messages/MessageBoxesAggregated.h"
#include "tests/common/data/files/RecordingFileMessages.h"
#include "tests/support/RecordingMessageBoxHandler.h"

#include <QStringList>

// The questions of the configuration tab, answered from a script and logged
// in the order asked.
struct ConfigQuestions : Common::IMessageBoxesUnsavedWorkspace, Ryn::Stand::IMessageBoxes
{
    QStringList asked;
    // Both answers start as yes, so an action goes through unless a test sets one to false to act
    // as a user who declines.
    bool discardWorkspace = true;
    bool loadDifferentApp = true;

    bool askDiscardUnsavedWorkspace() override
    {
        asked << "unsaved";
        return discardWorkspace;
    }
    bool askLoadDifferentApp() override
    {
        asked << "different app";
        return loadDifferentApp;
    }
    // None of the boxes from here on is added to the list of questions, so a test comparing that
    // list sees "unsaved" and "different app" entries alone.
    void showSetActiveProfileFailed(const QString&) override {}
    void showProfileParsingFailed() override {}
    void showLoadProfileFailed(int, const QString&) override {}
    void showLoadStepFailed(int, const QString&) override {}
    void showProfileUploadFailed(int, const QString&) override {}
    void showProfileWriteFailed(int, const QString&) override {}
    void showLoadProfileCountFailed(const QString&) override {}
    void showLoadProfileIdFailed(int, const QString&) override {}
    void showLoadMaxStepCountFailed(const QString&) override {}
    void showSetIntervalFailed(const QString&) override {}
    void showStartSendingFailed(const QString&) override {}
    void showStopSendingFailed(const QString&) override {}
    void showStartProfileFailed(const QString&) override {}
    void showResetProfileFailed(const QString&) override {}
    void showGaugeNotConnected() override {}
    void showStopBeforeLoading() override {}
    void showSetPositionSpeedFailed(const QString&) override {}
    void showStopStandFailed(const QString&) override {}
    void showStopProfileFailed(const QString&) override {}
    void showStopNotConfirmed(const QString&) override {}
    bool askLetGoUnstopped(const QString&) override { return true; }
    bool askMoveToHome() override { return false; }
};

// The application's bundle as the configuration tab meets it: file and JSON
// messages recorded, questions answered from the script, the other boxes
// recorded.
struct ConfigDeps : Ryn::IControllerDeps, Ryn::IMessageBoxes, Common::IMessageBoxControllerDeps
{
    // The parameters hide the members of the same names, so the file factory is built straight
    // from the argument.
    ConfigDeps(RecordingFileMessages& fileMessages, ConfigQuestions& questions)
        : fileMessages(fileMessages), questions(questions), files(fileMessages)
    {
    }

    Common::IMessageBoxQueue& messageBoxQueue() override { return queue; }
    // One object plays both the bundle and the two message box interfaces, so it returns itself
    // here and for the common boxes.
    Ryn::IMessageBoxes& messageBoxes() override { return *this; }
    // There is no coder in this bundle: a test whose path needs one has to supply it here.
    Common::Communication::Encoding::ICoder* defaultCoder() override { return nullptr; }
    Common::ICsvControllerDeps& csvControllerDeps() override { return csv; }
    Common::IMessageBoxControllerDeps& commonMessageBoxes() override { return *this; }
    Common::IFileUtilFactory& fileUtilFactory() override { return files; }

    Ryn::Stand::IMessageBoxes& standMessages() override { return questions; }
    Ryn::Fg::IMessageBoxes& forceGaugeMessages() override { return gaugeMessages; }

    Common::IMessageBoxesTerminal& terminalMessages() override { return others; }
    Common::INothingtoSaveMessageBox& nothingToSaveMessage() override { return others; }
    Common::IClearDataMessageBox& clearDataMessage() override { return others; }
    // JSON messages go to the same recorder as file messages, so a test can check in one place
    // that a bad file was reported once and in the right way.
    Common::IMessageBoxesJson& jsonMessages() override { return fileMessages; }
    Common::IMessageBoxesEncoding& encodingMessages() override { return others; }
    Common::IMessageBoxFirmware& firmwareMessages() override { return others; }
    Common::IMessageExportMessageBoxes& exportMessages() override { return others; }
    Common::IMessageBoxesUnsavedResults& unsavedResultsMessages() override { return others; }
    Common::IMessageBoxesUnsavedWorkspace& unsavedWorkspaceMessages() override { return questions; }

    RecordingFileMessages& fileMessages;
    ConfigQuestions& questions;
    Common::FileUtilFactory files;
    // Members are built in the order declared, and the four below take this handler by name, so it
    // has to stay above them.
    RecordingMessageBoxHandler recorded;
    Common::MessageBoxesAggregated others{recorded};
    Ryn::MessageBoxManager gaugeMessages{recorded};
    Common::MessageBoxQueue queue{recorded};
    Common::CsvControllerDeps csv{recorded};
};
