/*
 * Holds the English source texts of the shared message boxes and hands them, with the parent, to
 * TrProviderBase at construction. QT_TR_NOOP only marks a text for Qt's translation tools and
 * yields it unchanged, so nothing is translated here. The texts carry numbered places for values
 * known only when a box is shown.
 */
#include "common/shell/messages/MessageBoxTrProvider.h"

namespace Common {

MessageBoxTrProvider::MessageBoxTrProvider(QObject* parent)
    : TrProviderBase(
          {
              QT_TR_NOOP("No data to save!"),
              QT_TR_NOOP("Are you sure you want to clear all the data?"),
              QT_TR_NOOP("Yes"),
              QT_TR_NOOP("No"),
              QT_TR_NOOP("Are you sure you want to clear the logs database?\nThis action cannot be "
                         "reversed, consider using filters."),
              QT_TR_NOOP("Are you sure you want to set commands back to default?"),
              QT_TR_NOOP("Could not send terminal command!"),
              QT_TR_NOOP("No baud rate selected!\nAt least one baud rate must be selected!"),
              QT_TR_NOOP("No search mode selected!\nAt least one search mode must be selected!"),
              QT_TR_NOOP("The program is already connected to a device.\nNew search will cause "
                         "disconnection.\n\nAre you sure you want to proceed?"),
              QT_TR_NOOP("Firmware updated successfully"),
              QT_TR_NOOP("Firmware update failed"),
              QT_TR_NOOP("Are you sure you wish to upload this file as a firmware to device?"),
              QT_TR_NOOP("Chosen file is invalid!"),
              QT_TR_NOOP("There was an error while trying to open a file"),
              QT_TR_NOOP("Could not parse json file!\nThe following error occured:\n\n%1"),
              QT_TR_NOOP("Could not start export to a file: %1"),
              QT_TR_NOOP("Started exporting to a file:\n%1"),
              QT_TR_NOOP("Ended exporting to a file:\n%1"),
              QT_TR_NOOP("Cannot encode character: %1, ocurring in text: %2"),
              QT_TR_NOOP("You have unsaved changes in your workspace.\nAre you sure you want to "
                         "proceed?"),
              QT_TR_NOOP("You have unsaved results.\nAre you sure you want to proceed?"),
              QT_TR_NOOP("The file could not be used:\n%1\n\n%2"),
              QT_TR_NOOP("The settings could not be read from:\n%1\n\n%2\n\nThe program starts "
                         "with its default settings and keeps changes to them only until it "
                         "closes."),
              QT_TR_NOOP("The program is already connected to a device.\nConnecting to another "
                         "device will cause disconnection.\n\nAre you sure you want to proceed?"),
              QT_TR_NOOP("The file could not be saved:\n%1\n\n%2"),
              QT_TR_NOOP("%1 at line %2, column %3"),
              QT_TR_NOOP("The settings could not be saved to:\n%1\n\n%2\n\nChanges to them are "
                         "kept only until the program closes."),
          },
          parent)
{
}

} // namespace Common

#include "moc_MessageBoxTrProvider.cpp"
