<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Ryn::Fg::Sd::SdTrProvider</name>
    <message>
        <source>Reading file list...</source>
        <translation>Odczyt listy plików...</translation>
    </message>
    <message>
        <source>Reading file data...</source>
        <translation>Odczyt pliku...</translation>
    </message>
    <message>
        <source>Reading file list failed!</source>
        <translation>Odczyt listy plików zakończony niepowodzeniem!</translation>
    </message>
    <message>
        <source>Reading file data failed!</source>
        <translation>Odczyt pliku zakończony niepowodzeniem!</translation>
    </message>
    <message>
        <source>Reading file list finished.</source>
        <translation>Odczyt listy plików zakończony.</translation>
    </message>
    <message>
        <source>Reading file data finished.</source>
        <translation>Odczyt pliku zakończony.</translation>
    </message>
    <message>
        <source>No files found.</source>
        <translation>Nie znaleziono plików.</translation>
    </message>
    <message>
        <source>Reading file data cancelled.</source>
        <translation>Odczyt pliku anulowany.</translation>
    </message>
    <message>
        <source>Cancelling: the gauge is still sending the rest of the file...</source>
        <translation>Anulowanie: siłomierz wciąż przesyła resztę pliku...</translation>
    </message>
    <message>
        <source>The force gauge is not connected.</source>
        <translation>Siłomierz nie jest podłączony.</translation>
    </message>
</context>
<context>
    <name>Ryn::Fg::Sd::DialogSdCard</name>
    <message>
        <source>Read file list</source>
        <translation>Odczytaj listę plików</translation>
    </message>
    <message>
        <source>Preview file</source>
        <translation>Podgląd pliku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Lines received: %1</source>
        <translation>Odebrane linie: %1</translation>
    </message>
    <message>
        <source>Lines received: %1 of %2</source>
        <translation>Odebrane linie: %1 z %2</translation>
    </message>
</context>
<context>
    <name>Ryn::Fg::Sd::DialogSdFile</name>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>Use file data</source>
        <translation>Użyj danych z pliku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>This file cannot be used: one of its lines cannot be read.</source>
        <translation>Tego pliku nie można użyć: jednego z jego wierszy nie da się odczytać.</translation>
    </message>
    <message>
        <source>This file holds no samples to use.</source>
        <translation>Ten plik nie zawiera żadnych próbek do użycia.</translation>
    </message>
</context>
</TS>
