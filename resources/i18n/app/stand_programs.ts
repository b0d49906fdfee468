<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>QObject</name>
    <message>
        <source>Peak</source>
        <translation>Peak</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Cykle</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Kroki</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowany</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręczny</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Ruch w górę</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Ruch w lewo</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Ruch w dół</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Ruch w prawo</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Zatrzymanie</translation>
    </message>
    <message>
        <source>Const force</source>
        <translation>Stała siła</translation>
    </message>
    <message>
        <source>Action unknown</source>
        <translation>Nieznana akcja</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Przemieszczenie</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Force greater</source>
        <translation>Siła większa</translation>
    </message>
    <message>
        <source>Force smaller</source>
        <translation>Siła mniejsza</translation>
    </message>
    <message>
        <source>Sample break</source>
        <translation>Zerwanie próbki</translation>
    </message>
    <message>
        <source>Condition unknown</source>
        <translation>Nieznany warunek</translation>
    </message>
</context>
<context>
    <name>Ryn::Stand::ProgramReadError</name>
    <message>
        <source>The file holds no stand program: &quot;App Type&quot; is missing or names no known program.</source>
        <translation>Plik nie zawiera programu statywu: brak wartości &quot;App Type&quot; albo nie wskazuje ona znanego programu.</translation>
    </message>
    <message>
        <source>Step %1: the value &quot;%2&quot; is missing.</source>
        <translation>Krok %1: brak wartości &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; is missing.</source>
        <translation>Brak wartości &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Step %1: the value of &quot;%2&quot; cannot be used: %3.</source>
        <translation>Krok %1: nie można użyć wartości &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; cannot be used: %2.</source>
        <translation>Nie można użyć wartości &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>&quot;Step Count&quot; is %1, but a program has 1 to %2 steps.</source>
        <translation>&quot;Step Count&quot; wynosi %1, a program może mieć od 1 do %2 kroków.</translation>
    </message>
    <message>
        <source>&quot;Steps&quot; is not a list of steps.</source>
        <translation>&quot;Steps&quot; nie jest listą kroków.</translation>
    </message>
    <message>
        <source>Step %1 is not a step object.</source>
        <translation>Krok %1 nie jest obiektem kroku.</translation>
    </message>
    <message>
        <source>&quot;Step Count&quot; is %1, but the file&apos;s &quot;Steps&quot; list holds %2.</source>
        <translation>&quot;Step Count&quot; wynosi %1, a lista &quot;Steps&quot; w pliku zawiera ich %2.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is %2, outside the range %3 to %4.</source>
        <translation>Wartość &quot;%1&quot; wynosi %2, poza zakresem od %3 do %4.</translation>
    </message>
    <message>
        <source>Step %1: the value of &quot;%2&quot; is %3, outside the range %4 to %5.</source>
        <translation>Krok %1: wartość &quot;%2&quot; wynosi %3, poza zakresem od %4 do %5.</translation>
    </message>
</context>
</TS>
