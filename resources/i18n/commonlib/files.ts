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
</context>
</TS>
