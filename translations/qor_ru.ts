<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ChartMenu</name>
    <message>
        <source>Chart</source>
        <extracomment>the chart&apos;s context menu, as screen readers name it</extracomment>
        <translation>График</translation>
    </message>
    <message>
        <source>&amp;Menu of the chart</source>
        <extracomment>what the Menu key and Shift+F10 do, as the keys&apos; help lists it</extracomment>
        <translation>&amp;Меню графика</translation>
    </message>
</context>
<context>
    <name>DesignPointDialog</name>
    <message>
        <source>Design point</source>
        <extracomment>title of the dialog that finds P0/P2 for a wanted Tko at an outdoor temperature</extracomment>
        <translation>Расчётная точка</translation>
    </message>
    <message>
        <source>&amp;Fit P0 too, through a second point (P0 %1 kept otherwise)</source>
        <extracomment>unticked, P0 stays as it is and only P2 is sought; ticked, a second point fits P0 too</extracomment>
        <translation>По&amp;добрать и P0 по второй точке (иначе P0 остаётся %1)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <extracomment>the button that sets P0/P2 to the dialog&apos;s answer</extracomment>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>Second point: %1</source>
        <extracomment>%1 is why the second point can&apos;t be used</extracomment>
        <translation>Вторая точка: %1</translation>
    </message>
    <message>
        <source>The two points need different outdoor temperatures.</source>
        <extracomment>why Apply is disabled: one curve has one Tko at each Tul</extracomment>
        <translation>У двух точек должны быть разные наружные температуры.</translation>
    </message>
    <message>
        <source>These values can&apos;t be used.</source>
        <extracomment>why Apply is disabled (should never be seen)</extracomment>
        <translation>Эти значения нельзя использовать.</translation>
    </message>
    <message>
        <source>Nearest: P0 %1, P2 %2</source>
        <extracomment>the dialog&apos;s answer, first line: the nearest whole parameters</extracomment>
        <translation>Ближайшая: P0 %1, P2 %2</translation>
    </message>
    <message>
        <source>&amp;Design point…</source>
        <extracomment>menu entry: opens the dialog that finds P0/P2 for a wanted Tko</extracomment>
        <translation>&amp;Расчётная точка…</translation>
    </message>
    <message>
        <source>&amp;Outdoor temperature Тул (−40…20 °C):</source>
        <extracomment>the design point&apos;s outdoor temperature, -40 to 20</extracomment>
        <translation>&amp;Наружная температура Тул (−40…20 °C):</translation>
    </message>
    <message>
        <source>&amp;Wanted Тко (1…95 °C):</source>
        <extracomment>the circuit temperature wanted at that outdoor temperature, 1 to 95</extracomment>
        <translation>&amp;Желаемая Тко (1…95 °C):</translation>
    </message>
    <message>
        <source>Second &amp;point: outdoor Тул:</source>
        <extracomment>the second point&apos;s outdoor temperature</extracomment>
        <translation>&amp;Вторая точка: наружная Тул:</translation>
    </message>
    <message>
        <source>Second point: wa&amp;nted Тко:</source>
        <extracomment>the Tko wanted at the second point</extracomment>
        <translation>Вторая точка: же&amp;лаемая Тко:</translation>
    </message>
    <message>
        <source>Enter Тул and the wanted Тко.</source>
        <extracomment>why Apply is disabled: a field is empty</extracomment>
        <translation>Введите Тул и желаемую Тко.</translation>
    </message>
    <message>
        <source>Тул must be a whole number.</source>
        <extracomment>why Apply is disabled</extracomment>
        <translation>Тул должна быть целым числом.</translation>
    </message>
    <message>
        <source>Тко must be a whole number.</source>
        <extracomment>why Apply is disabled</extracomment>
        <translation>Тко должна быть целым числом.</translation>
    </message>
    <message>
        <source>Тул must be from −40 to 20 °C.</source>
        <extracomment>why Apply is disabled</extracomment>
        <translation>Тул должна быть от −40 до 20 °C.</translation>
    </message>
    <message>
        <source>Тко must be from 1 to 95 °C.</source>
        <extracomment>why Apply is disabled</extracomment>
        <translation>Тко должна быть от 1 до 95 °C.</translation>
    </message>
    <message>
        <source>At Тул %1: Тко %2, as wanted.</source>
        <extracomment>what the nearest curve gives at a point: exactly what was wanted</extracomment>
        <translation>При Тул %1: Тко %2, как задано.</translation>
    </message>
    <message>
        <source>At Тул %1: Тко %2 (%3 wanted; whole steps come no nearer).</source>
        <extracomment>what the nearest curve gives at a point: near, since P0/P2 move in whole steps</extracomment>
        <translation>При Тул %1: Тко %2 (задано %3; целыми шагами ближе не получить).</translation>
    </message>
    <message>
        <source>At Тул %1: Тко %2 (%3 wanted is out of reach there).</source>
        <extracomment>what the nearest curve gives at a point: no allowed curve gives the wanted value there</extracomment>
        <translation>При Тул %1: Тко %2 (заданные %3 здесь недостижимы).</translation>
    </message>
</context>
<context>
    <name>KeptCurve</name>
    <message>
        <source>&amp;Forget the kept curve</source>
        <extracomment>menu entry: forget the kept reference curve</extracomment>
        <translation>&amp;Забыть запомненную кривую</translation>
    </message>
    <message>
        <source>&amp;Keep the curve</source>
        <extracomment>menu entry: keep the current curve as a grey reference to compare with</extracomment>
        <translation>&amp;Запомнить кривую</translation>
    </message>
    <message>
        <source>Kept curve forgotten</source>
        <extracomment>a screen reader&apos;s announcement after the kept curve was removed</extracomment>
        <translation>Запомненная кривая забыта</translation>
    </message>
    <message>
        <source>kept</source>
        <extracomment>the kept curve&apos;s name in the tooltip (&quot;kept 44 °C&quot;), the copied table&apos;s third column and the chart&apos;s description (&quot;4 °C higher than the kept curve&quot;)</extracomment>
        <translation>запомненная</translation>
    </message>
    <message>
        <source>Curve kept: P0 %1, P2 %2</source>
        <extracomment>a screen reader&apos;s announcement after the current curve was kept, with the parameters</extracomment>
        <translation>Кривая запомнена: P0 %1, P2 %2</translation>
    </message>
</context>
<context>
    <name>KeysHelp</name>
    <message>
        <source>Move between the four buttons</source>
        <extracomment>keys help: what Tab and Shift+Tab do</extracomment>
        <translation>Переход между четырьмя кнопками</translation>
    </message>
    <message>
        <source>Press the focused button: lower or raise P0 or P2 by one</source>
        <extracomment>keys help: what Space and Enter do on a button</extracomment>
        <translation>Нажать кнопку в фокусе: уменьшить или увеличить P0 или P2 на единицу</translation>
    </message>
    <message>
        <source>Left drag right and down</source>
        <extracomment>keys help, a mouse gesture</extracomment>
        <translation>Протянуть левой кнопкой вправо и вниз</translation>
    </message>
    <message>
        <source>Zoom into the dragged rectangle</source>
        <extracomment>keys help: what that gesture does</extracomment>
        <translation>Увеличить выделенный прямоугольник</translation>
    </message>
    <message>
        <source>Left drag any other way</source>
        <extracomment>keys help, a mouse gesture</extracomment>
        <translation>Протянуть левой кнопкой в другую сторону</translation>
    </message>
    <message>
        <source>Show the whole chart again</source>
        <extracomment>keys help: what that gesture does</extracomment>
        <translation>Снова показать весь график</translation>
    </message>
    <message>
        <source>Right drag</source>
        <extracomment>keys help, a mouse gesture</extracomment>
        <translation>Протянуть правой кнопкой</translation>
    </message>
    <message>
        <source>Move the chart&apos;s view</source>
        <extracomment>keys help: what that gesture does</extracomment>
        <translation>Сдвинуть вид графика</translation>
    </message>
    <message>
        <source>Right click on the chart</source>
        <extracomment>keys help, a mouse gesture</extracomment>
        <translation>Щелчок правой кнопкой по графику</translation>
    </message>
    <message>
        <source>These commands as a menu</source>
        <extracomment>keys help: what that gesture does</extracomment>
        <translation>Эти команды в виде меню</translation>
    </message>
    <message>
        <source>Rest the mouse on the curve</source>
        <extracomment>keys help, a mouse gesture</extracomment>
        <translation>Задержать мышь на кривой</translation>
    </message>
    <message>
        <source>Its values in a tooltip</source>
        <extracomment>keys help: what that gesture does</extracomment>
        <translation>Её значения во всплывающей подсказке</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <extracomment>title of the help window listing every key and mouse gesture
----------
the help window&apos;s table, as screen readers name it</extracomment>
        <translation>Клавиши и мышь</translation>
    </message>
    <message>
        <source>Key or mouse</source>
        <extracomment>keys help: heading of the column of keys and gestures</extracomment>
        <translation>Клавиша или мышь</translation>
    </message>
    <message>
        <source>Does</source>
        <extracomment>keys help: heading of the column of what they do</extracomment>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Keys and &amp;mouse</source>
        <extracomment>menu entry and F1: opens the list of keys and mouse gestures</extracomment>
        <translation>Клавиши и &amp;мышь</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>TChart</name>
    <message>
        <source>%1 = %2%3 → %4 = %5%3</source>
        <extracomment>Tooltip of the sample under the mouse: %1 = %2 is the Y axis&apos; title and value(s), %4 = %5 the X axis&apos; title and value; %3 is the unit with its leading space, or nothing.</extracomment>
        <translation>%1 = %2%3 → %4 = %5%3</translation>
    </message>
    <message>
        <source>%1 %2 at %3 %4</source>
        <comment>a sample: Тко 80 at Тул −40</comment>
        <translation>%1 %2 при %3 %4</translation>
    </message>
    <message>
        <source>%1 %2 from %3 %4 to %5</source>
        <comment>a level run: Тко 95 from Тул −40 to −5</comment>
        <translation>%1 %2 от %3 %4 до %5</translation>
    </message>
    <message>
        <source>then %1 %2 up to %3 %4</source>
        <comment>a level run after a slope: then Тко 1 up to Тул 20</comment>
        <translation>затем %1 %2 до %3 %4</translation>
    </message>
    <message>
        <source>then falling to %1 at %2 %3</source>
        <comment>then falling to 20 at Тул 20</comment>
        <translation>затем снижается до %1 при %2 %3</translation>
    </message>
    <message>
        <source>then rising to %1 at %2 %3</source>
        <comment>then rising to 60 at Тул 20</comment>
        <translation>затем растёт до %1 при %2 %3</translation>
    </message>
    <message>
        <source>, </source>
        <comment>joins the parts of a curve&apos;s description</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>Tooltip: the values of a level run, coldest to warmest, such as &quot;−40 to −5&quot;; words or a spaced dash, so that nothing runs into their minus signs.</extracomment>
        <translation>от %1 до %2</translation>
    </message>
    <message>
        <source>, %1 %2</source>
        <extracomment>After the tooltip&apos;s values: a reference curve&apos;s name and its value(s) at the same Tul, &quot;, kept 44 °C&quot;; %2 carries the unit.</extracomment>
        <translation>, %1 %2</translation>
    </message>
    <message>
        <source>the same as the %1 curve</source>
        <extracomment>a screen reader&apos;s description: the curve is the same as the reference, &quot;the same as the kept curve&quot;</extracomment>
        <translation>то же, что %1 кривая</translation>
    </message>
    <message>
        <source>%1 higher than the %2 curve</source>
        <extracomment>&quot;4 °C higher than the kept curve&quot;</extracomment>
        <translation>на %1 выше, чем %2 кривая</translation>
    </message>
    <message>
        <source>%1 to %2 higher than the %3 curve</source>
        <extracomment>&quot;4 to 9 °C higher than the kept curve&quot;: %1 the smallest, %2 the largest difference with its unit</extracomment>
        <translation>на %1–%2 выше, чем %3 кривая</translation>
    </message>
    <message>
        <source>%1 lower than the %2 curve</source>
        <extracomment>&quot;4 °C lower than the kept curve&quot;</extracomment>
        <translation>на %1 ниже, чем %2 кривая</translation>
    </message>
    <message>
        <source>%1 to %2 lower than the %3 curve</source>
        <extracomment>&quot;4 to 9 °C lower than the kept curve&quot;: %1 the smallest, %2 the largest difference with its unit</extracomment>
        <translation>на %1–%2 ниже, чем %3 кривая</translation>
    </message>
    <message>
        <source>from %1 lower to %2 higher than the %3 curve</source>
        <extracomment>&quot;from 2 °C lower to 5 °C higher than the kept curve&quot;</extracomment>
        <translation>от %1 ниже до %2 выше, чем %3 кривая</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Lower P0</source>
        <translation>Уменьшить P0</translation>
    </message>
    <message>
        <source>Lowers P0 by one, down to 0, and redraws the curve</source>
        <translation>Уменьшает P0 на единицу, но не ниже 0, и перерисовывает кривую</translation>
    </message>
    <message>
        <source>Raise P0</source>
        <translation>Увеличить P0</translation>
    </message>
    <message>
        <source>Raises P0 by one, up to 50, and redraws the curve</source>
        <translation>Увеличивает P0 на единицу, но не выше 50, и перерисовывает кривую</translation>
    </message>
    <message>
        <source>Raise P2</source>
        <translation>Увеличить P2</translation>
    </message>
    <message>
        <source>Raises P2 by one, up to 50, and redraws the curve</source>
        <translation>Увеличивает P2 на единицу, но не выше 50, и перерисовывает кривую</translation>
    </message>
    <message>
        <source>Lower P2</source>
        <translation>Уменьшить P2</translation>
    </message>
    <message>
        <source>Lowers P2 by one, down to 0, and redraws the curve</source>
        <translation>Уменьшает P2 на единицу, но не ниже 0, и перерисовывает кривую</translation>
    </message>
    <message>
        <source>Heating curve chart</source>
        <extracomment>the chart&apos;s name for screen readers</extracomment>
        <translation>График отопительной кривой</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a screen reader&apos;s announcement after a press: the parameter and its new value, &quot;P0 21&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Tko</source>
        <extracomment>the bottom axis&apos; title Тко (the flow temperature) as a screen reader says it: Latin letters, which a voice of a language not written in Cyrillic reads as a word</extracomment>
        <translation>Тко</translation>
    </message>
    <message>
        <source>Tul</source>
        <extracomment>the left axis&apos; title Тул (the outdoor temperature) as a screen reader says it: Latin letters, which a voice of a language not written in Cyrillic reads as a word</extracomment>
        <translation>Тул</translation>
    </message>
    <message>
        <source>P0 %1, P2 %2</source>
        <extracomment>a screen reader&apos;s announcement after both parameters were set at once, &quot;P0 20, P2 11&quot;</extracomment>
        <translation>P0 %1, P2 %2</translation>
    </message>
</context>
</TS>
