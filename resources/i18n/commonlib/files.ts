<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Common::RegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
</context>
<context>
    <name>Common::FileTypes::FtTrProvider</name>
    <message>
        <source>CSV files</source>
        <translation>Pliki CSV</translation>
    </message>
    <message>
        <source>JSON files</source>
        <translation>Pliki JSON</translation>
    </message>
    <message>
        <source>TXT files</source>
        <translation>Pliki TXT</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>Pliki obrazów</translation>
    </message>
    <message>
        <source>Firmware files</source>
        <translation>Pliki oprogramowania układowego</translation>
    </message>
</context>
<context>
    <name>Common::FileProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Loading data from file...</source>
        <translation>Wczytywanie danych z pliku...</translation>
    </message>
    <message>
        <source>Saving data to file...</source>
        <translation>Zapisywanie danych do pliku...</translation>
    </message>
    <message>
        <source>Preparing the report...</source>
        <translation>Przygotowywanie raportu...</translation>
    </message>
</context>
<context>
    <name>Common::Json</name>
    <message>
        <source>The file is larger than %1 MiB, far larger than any document of its kind.</source>
        <translation>Plik jest większy niż %1 MiB, znacznie większy niż jakikolwiek dokument tego rodzaju.</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is given a second time</source>
        <translation>klucz &quot;%1&quot; podano po raz drugi</translation>
    </message>
</context>
<context>
    <name>Common::SystemError</name>
    <message>
        <source>No such file or directory</source>
        <translation>Nie ma takiego pliku ani katalogu</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Brak uprawnień</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operacja niedozwolona</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Brak miejsca na urządzeniu</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zbyt wiele otwartych plików</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Zbyt wiele otwartych plików w systemie</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>To jest katalog</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>To nie jest katalog</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>System plików tylko do odczytu</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Plik jest zbyt duży</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nazwa pliku jest zbyt długa</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Urządzenie lub zasób jest zajęty</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Przekroczono przydział dysku</translation>
    </message>
</context>
</TS>
