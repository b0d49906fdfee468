<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>MainWindowTrProvider</name>
    <message>
        <source>Force stop</source>
        <translation>Wymuś zatrzymanie</translation>
    </message>
    <message>
        <source>Go to base position</source>
        <translation>Przejdź do pozycji bazowej</translation>
    </message>
    <message>
        <source>Morvane is a program created to cooperate with Varnek Force gauges and Stands.</source>
        <translation>Morvane to program stworzony do współpracy z siłomierzami i statywami Varnek.</translation>
    </message>
    <message>
        <source>F12 stops the stand from any window, also while a dialog is open.</source>
        <translation>F12 zatrzymuje statyw z każdego okna, także gdy otwarte jest okno dialogowe.</translation>
    </message>
</context>
</TS>
