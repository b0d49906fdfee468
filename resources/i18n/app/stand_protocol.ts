<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Ryn::ErrorMessages::Descriptor</name>
    <message>
        <source>Command not recognized by stand.</source>
        <translation>Polecenie nie zostało rozpoznane przez statyw.</translation>
    </message>
    <message>
        <source>One of parameters in a command sent to stand has wrong value.</source>
        <translation>Jeden z parametrów polecenia wysłanego do statywu ma błędną wartość.</translation>
    </message>
    <message>
        <source>Stand does not have base position set.</source>
        <translation>Statyw nie ma ustawionej pozycji bazowej.</translation>
    </message>
    <message>
        <source>Wrong direction. It is not allowed to cross stand borders.</source>
        <translation>Błędny kierunek. Nie wolno przekraczać granic ruchu statywu.</translation>
    </message>
    <message>
        <source>Check safety button.</source>
        <translation>Sprawdź przycisk bezpieczeństwa.</translation>
    </message>
    <message>
        <source>Moving at demanded direction cause force to exceed maximum value.</source>
        <translation>Ruch w żądanym kierunku spowodowałby przekroczenie maksymalnej wartości siły.</translation>
    </message>
    <message>
        <source>No profile was set as active.</source>
        <translation>Żaden profil nie został ustawiony jako aktywny.</translation>
    </message>
    <message>
        <source>No force gauge detected.</source>
        <translation>Nie wykryto siłomierza.</translation>
    </message>
    <message>
        <source>Command code is not known.</source>
        <translation>Kod polecenia jest nieznany.</translation>
    </message>
</context>
</TS>
