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
</TS>
