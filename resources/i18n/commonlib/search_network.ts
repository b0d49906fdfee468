<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Common::Communication::ModuleSearch</name>
    <message>
        <source>This is loopack interface.</source>
        <translation>To jest interfejs pętli zwrotnej.</translation>
    </message>
    <message>
        <source>This interface is &apos;down&apos;.</source>
        <translation>Ten interfejs jest wyłączony.</translation>
    </message>
    <message>
        <source>No networks available!</source>
        <translation>Brak dostępnych sieci!</translation>
    </message>
    <message>
        <source>Now broadcasting &apos;Echo command&apos;</source>
        <translation>Rozgłaszanie polecenia &apos;Echo&apos;</translation>
    </message>
    <message>
        <source> not in PC subnet - deferring query...</source>
        <translation> poza podsiecią komputera - odpytanie odłożone...</translation>
    </message>
    <message>
        <source>Querying devices detected outside of PC subnet</source>
        <translation>Odpytywanie urządzeń wykrytych poza podsiecią komputera</translation>
    </message>
</context>
<context>
    <name>Common::Communication::NetworkSearch</name>
    <message>
        <source>Searching via network...</source>
        <translation>Wyszukiwanie przez sieć...</translation>
    </message>
    <message>
        <source>Sending broadcast...</source>
        <translation>Wysyłanie rozgłoszenia...</translation>
    </message>
    <message>
        <source>Checking direct connection: %1</source>
        <translation>Sprawdzanie połączenia bezpośredniego: %1</translation>
    </message>
    <message>
        <source>Waiting for unfinished network tasks.</source>
        <translation>Oczekiwanie na niezakończone zadania sieciowe.</translation>
    </message>
    <message>
        <source>Stopping network search...</source>
        <translation>Zatrzymywanie wyszukiwania przez sieć...</translation>
    </message>
</context>
<context>
    <name>Common::Communication::NetworkDevInfoGetter</name>
    <message>
        <source>does not respond to read info</source>
        <translation>nie odpowiada na odczyt informacji</translation>
    </message>
    <message>
        <source>does not respond</source>
        <translation>nie odpowiada</translation>
    </message>
    <message>
        <source>could not open interface!</source>
        <translation>nie można otworzyć interfejsu!</translation>
    </message>
    <message>
        <source>failed to send command!</source>
        <translation>nie udało się wysłać polecenia!</translation>
    </message>
</context>
</TS>
