<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Common::MessageBoxTrProvider</name>
    <message>
        <source>No data to save!</source>
        <translation>Brak danych do zapisania!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the data?</source>
        <translation>Czy na pewno chcesz wyczyścić wszystkie dane?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the logs database?
This action cannot be reversed, consider using filters.</source>
        <translation>Czy na pewno chcesz wyczyścić bazę logów?
Tej operacji nie można cofnąć, rozważ użycie filtrów.</translation>
    </message>
    <message>
        <source>Are you sure you want to set commands back to default?</source>
        <translation>Czy na pewno chcesz przywrócić domyślne komendy?</translation>
    </message>
    <message>
        <source>Could not send terminal command!</source>
        <translation>Nie udało się wysłać komendy terminala!</translation>
    </message>
    <message>
        <source>No baud rate selected!
At least one baud rate must be selected!</source>
        <translation>Nie wybrano prędkości transmisji!
Należy wybrać co najmniej jedną prędkość transmisji!</translation>
    </message>
    <message>
        <source>No search mode selected!
At least one search mode must be selected!</source>
        <translation>Nie wybrano trybu wyszukiwania!
Należy wybrać co najmniej jeden tryb wyszukiwania!</translation>
    </message>
    <message>
        <source>The program is already connected to a device.
New search will cause disconnection.

Are you sure you want to proceed?</source>
        <translation>Program jest już połączony z urządzeniem.
Nowe wyszukiwanie spowoduje rozłączenie.

Czy na pewno chcesz kontynuować?</translation>
    </message>
    <message>
        <source>The program is already connected to a device.
Connecting to another device will cause disconnection.

Are you sure you want to proceed?</source>
        <translation>Program jest już połączony z urządzeniem.
Połączenie z innym urządzeniem spowoduje rozłączenie.

Czy na pewno chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Firmware updated successfully</source>
        <translation>Oprogramowanie układowe zostało pomyślnie zaktualizowane</translation>
    </message>
    <message>
        <source>Firmware update failed</source>
        <translation>Aktualizacja oprogramowania układowego nie powiodła się</translation>
    </message>
    <message>
        <source>Are you sure you wish to upload this file as a firmware to device?</source>
        <translation>Czy na pewno chcesz wgrać ten plik do urządzenia jako oprogramowanie układowe?</translation>
    </message>
    <message>
        <source>Chosen file is invalid!</source>
        <translation>Wybrany plik jest nieprawidłowy!</translation>
    </message>
    <message>
        <source>There was an error while trying to open a file</source>
        <translation>Wystąpił błąd podczas próby otwarcia pliku</translation>
    </message>
    <message>
        <source>Could not parse json file!
The following error occured:

%1</source>
        <translation>Nie udało się przetworzyć pliku JSON!
Wystąpił następujący błąd:

%1</translation>
    </message>
    <message>
        <source>Could not start export to a file: %1</source>
        <translation>Nie udało się rozpocząć eksportu do pliku: %1</translation>
    </message>
    <message>
        <source>Started exporting to a file:
%1</source>
        <translation>Rozpoczęto eksport do pliku:
%1</translation>
    </message>
    <message>
        <source>Ended exporting to a file:
%1</source>
        <translation>Zakończono eksport do pliku:
%1</translation>
    </message>
    <message>
        <source>Cannot encode character: %1, ocurring in text: %2</source>
        <translation>Nie można zakodować znaku: %1, występującego w tekście: %2</translation>
    </message>
    <message>
        <source>You have unsaved changes in your workspace.
Are you sure you want to proceed?</source>
        <translation>Masz niezapisane zmiany w obszarze roboczym.
Czy na pewno chcesz kontynuować?</translation>
    </message>
    <message>
        <source>You have unsaved results.
Are you sure you want to proceed?</source>
        <translation>Masz niezapisane wyniki.
Czy na pewno chcesz kontynuować?</translation>
    </message>
    <message>
        <source>The file could not be used:
%1

%2</source>
        <translation>Nie można użyć pliku:
%1

%2</translation>
    </message>
    <message>
        <source>The settings could not be read from:
%1

%2

The program starts with its default settings and keeps changes to them only until it closes.</source>
        <translation>Nie można odczytać ustawień z:
%1

%2

Program uruchamia się z ustawieniami domyślnymi, a ich zmiany zachowuje tylko do zamknięcia.</translation>
    </message>
    <message>
        <source>The file could not be saved:
%1

%2</source>
        <translation>Nie można zapisać pliku:
%1

%2</translation>
    </message>
    <message>
        <source>%1 at line %2, column %3</source>
        <translation>%1 w wierszu %2, kolumnie %3</translation>
    </message>
    <message>
        <source>The settings could not be saved to:
%1

%2

Changes to them are kept only until the program closes.</source>
        <translation>Nie można zapisać ustawień w pliku:
%1

%2

Zmiany ustawień są zachowane tylko do zamknięcia programu.</translation>
    </message>
</context>
<context>
    <name>Common::SettingsWriteWatch</name>
    <message>
        <source>The file is not in the format of settings.</source>
        <translation>Plik nie ma formatu pliku ustawień.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Nie można zapisać pliku.</translation>
    </message>
</context>
<context>
    <name>Common::UiLocale</name>
    <message>
        <source>en_GB</source>
        <comment>locale name of the catalogue&apos;s language</comment>
        <translation>pl_PL</translation>
    </message>
</context>
</TS>
