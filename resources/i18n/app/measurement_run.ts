<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Ryn::ProfileBoxNamesHandler</name>
    <message>
        <source>Profile </source>
        <translation>Profil </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Dystans</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Siła</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Sample number</source>
        <translation>Numer próbki</translation>
    </message>
</context>
<context>
    <name>MorvaneDataErrorDescriptor</name>
    <message>
        <source>Invalid fields count: expected %1, got %2</source>
        <translation>Nieprawidłowa liczba pól: oczekiwano %1, otrzymano %2</translation>
    </message>
    <message>
        <source>Could not parse time: %1</source>
        <translation>Nie można odczytać czasu: %1</translation>
    </message>
    <message>
        <source>Could not parse force: %1</source>
        <translation>Nie można odczytać siły: %1</translation>
    </message>
    <message>
        <source>Could not parse position: %1</source>
        <translation>Nie można odczytać pozycji: %1</translation>
    </message>
    <message>
        <source>Could not parse distance: %1</source>
        <translation>Nie można odczytać dystansu: %1</translation>
    </message>
    <message>
        <source>Time has value which is smaller than previous record:&lt;br&gt;previous = %1,&lt;br&gt;current = %2</source>
        <translation>Czas ma wartość mniejszą niż w poprzednim rekordzie:&lt;br&gt;poprzedni = %1,&lt;br&gt;obecny = %2</translation>
    </message>
    <message>
        <source>Unsupported units in the file header: %1</source>
        <translation>Nieobsługiwane jednostki w nagłówku pliku: %1</translation>
    </message>
    <message>
        <source>This is a force gauge&apos;s result file: load it on the Force gauge page.</source>
        <translation>To jest plik wyników siłomierza: załaduj go na stronie Siłomierz.</translation>
    </message>
    <message>
        <source>The line holds values beyond the file&apos;s columns. A file written with a decimal comma and a comma as column separator splits each number in two: load it with the separators it was written with.</source>
        <translation>Wiersz zawiera wartości poza kolumnami pliku. Plik zapisany z przecinkiem dziesiętnym i przecinkiem jako separatorem kolumn dzieli każdą liczbę na dwie: wczytaj go z separatorami, z którymi został zapisany.</translation>
    </message>
    <message>
        <source>This is a stand&apos;s result file: load it on the Stand view page.</source>
        <translation>To jest plik wyników statywu: załaduj go na stronie widoku statywu.</translation>
    </message>
</context>
<context>
    <name>Ryn::Stand::ResultRecalculatorTrProvider</name>
    <message>
        <source>Arrived result has time value smaller than initial captured.
Time got: %1 ms
Initial time: %2 ms</source>
        <translation>Otrzymany wynik ma czas mniejszy niż początkowo zarejestrowany.
Otrzymany czas: %1 ms
Czas początkowy: %2 ms</translation>
    </message>
    <message>
        <source>Arrived result has distance value smaller than initial captured.</source>
        <translation>Otrzymany wynik ma dystans mniejszy niż początkowo zarejestrowany.</translation>
    </message>
    <message>
        <source>Arrived result has time value which suggests that it happened during pause.</source>
        <translation>Czas otrzymanego wyniku wskazuje, że powstał w czasie pauzy.</translation>
    </message>
    <message>
        <source>Results left out: %1</source>
        <translation>Pominięte wyniki: %1</translation>
    </message>
</context>
<context>
    <name>AppControls</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Interval: </source>
        <translation>Interwał: </translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
</context>
<context>
    <name>Ryn::TabViewTrPovider</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Emergency Stop</source>
        <translation>Zatrzymanie awaryjne</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Ustawienia pomiaru</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Generate PDF raport</source>
        <translation>Wygeneruj raport PDF</translation>
    </message>
    <message>
        <source>Save data to file</source>
        <translation>Zapisz dane do pliku</translation>
    </message>
    <message>
        <source>Load data from file</source>
        <translation>Załaduj dane z pliku</translation>
    </message>
    <message>
        <source>Clear data</source>
        <translation>Wyczyść dane</translation>
    </message>
    <message>
        <source>Tab Stand Stats</source>
        <extra-english>Stand</extra-english>
        <translation>Statyw</translation>
    </message>
</context>
<context>
    <name>TabForcemeterTrProvider</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Generate PDF raport</source>
        <translation>Wygeneruj raport PDF</translation>
    </message>
    <message>
        <source>Save data to file</source>
        <translation>Zapisz dane do pliku</translation>
    </message>
    <message>
        <source>Load data from file</source>
        <translation>Załaduj dane z pliku</translation>
    </message>
    <message>
        <source>Clear data</source>
        <translation>Wyczyść dane</translation>
    </message>
    <message>
        <source>Tab force gauge</source>
        <extra-english>Force gauge</extra-english>
        <translation>Siłomierz</translation>
    </message>
</context>
<context>
    <name>TabConfigTranslationProvider</name>
    <message>
        <source>Save workspace to file</source>
        <translation>Zapisz obszar roboczy do pliku</translation>
    </message>
    <message>
        <source>Load workspace from file</source>
        <translation>Załaduj obszar roboczy z pliku</translation>
    </message>
    <message>
        <source>Tab Stand Config</source>
        <extra-english>Stand configuration</extra-english>
        <translation>Konfiguracja statywu</translation>
    </message>
</context>
<context>
    <name>Ryn::TabAppConfigTrProvider</name>
    <message>
        <source>Application Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
</context>
</TS>
