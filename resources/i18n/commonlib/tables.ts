<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Common::Filters::NFiltersTrProvider</name>
    <message>
        <source>IN/OUT</source>
        <translation>WE/WY</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>WE</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>WY</translation>
    </message>
    <message>
        <source>Starts with</source>
        <translation>Zaczyna się od</translation>
    </message>
    <message>
        <source>Ends with</source>
        <translation>Kończy się na</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Zawiera</translation>
    </message>
    <message>
        <source>Between</source>
        <translation>Pomiędzy</translation>
    </message>
    <message>
        <source>Later than</source>
        <translation>Później niż</translation>
    </message>
    <message>
        <source>Earlier than</source>
        <translation>Wcześniej niż</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Równe</translation>
    </message>
    <message>
        <source>Not equal</source>
        <translation>Różne</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>Większe niż</translation>
    </message>
    <message>
        <source>Lower than</source>
        <translation>Mniejsze niż</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>Common::Filters::FilterDialog</name>
    <message>
        <source>Choose columns to filter</source>
        <translation>Wybierz kolumny do filtrowania</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Zatwierdź</translation>
    </message>
</context>
</TS>
