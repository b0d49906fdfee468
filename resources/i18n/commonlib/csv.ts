<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Common::CSV::CSVRWErrorHandler</name>
    <message>
        <source>Internal error occured!</source>
        <translation>Wystąpił błąd wewnętrzny!</translation>
    </message>
    <message>
        <source>Could not open file!
%1

%2</source>
        <translation>Nie można otworzyć pliku!
%1

%2</translation>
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
        <source>With current CSV separator settings, exported data will be invalid!
Column data contains column separator.
In order to export data, change CSV settings: column separator or decimal separator.</source>
        <translation>Przy obecnych ustawieniach separatorów CSV eksportowane dane będą nieprawidłowe!
Dane w kolumnach zawierają separator kolumn.
Aby wyeksportować dane, zmień ustawienia CSV: separator kolumn lub separator dziesiętny.</translation>
    </message>
    <message>
        <source>There was na error while parsing data file (line %1):&lt;br&gt;&lt;tt&gt;%2&lt;/tt&gt;&lt;br&gt;%3</source>
        <translation>Wystąpił błąd podczas przetwarzania pliku danych (wiersz %1):&lt;br&gt;&lt;tt&gt;%2&lt;/tt&gt;&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Could not load file!
%1

The file holds no data rows.</source>
        <translation>Nie można wczytać pliku!
%1

Plik nie zawiera żadnych wierszy danych.</translation>
    </message>
</context>
<context>
    <name>Common::QuotedText</name>
    <message>
        <source>%1… (%2 characters)</source>
        <translation>%1… (znaków: %2)</translation>
    </message>
</context>
<context>
    <name>Common::AppModelCommonTrProvider</name>
    <message>
        <source>System default</source>
        <translation>Domyślny systemowy</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Kropka</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Przecinek</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Średnik</translation>
    </message>
    <message>
        <source>Vertical bar</source>
        <translation>Pionowa kreska</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separator dziesiętny</translation>
    </message>
    <message>
        <source>CSV settings</source>
        <translation>Ustawienia CSV</translation>
    </message>
    <message>
        <source>Column separator</source>
        <translation>Separator kolumn</translation>
    </message>
    <message>
        <source>Encoding settings</source>
        <translation>Ustawienia kodowania</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodowanie</translation>
    </message>
    <message>
        <source>Column separator and decimal separators are same, this may result in invalid file import or export!</source>
        <translation>Separator kolumn i separator dziesiętny są takie same, może to spowodować nieprawidłowy import lub eksport pliku!</translation>
    </message>
</context>
</TS>
