<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>ChartMenu</name>
        <message>
            <source>Chart</source>
            <extracomment>the chart's context menu, as screen readers name it</extracomment>
            <translation>График</translation>
        </message>
        <message>
            <source>&amp;Menu of the chart</source>
            <extracomment>what the Menu key and Shift+F10 do, as the keys' help lists it</extracomment>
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
            <extracomment>the button that sets P0/P2 to the dialog's answer</extracomment>
            <translation>&amp;Применить</translation>
        </message>
        <message>
            <source>Second point: %1</source>
            <extracomment>%1 is why the second point can't be used</extracomment>
            <translation>Вторая точка: %1</translation>
        </message>
        <message>
            <source>The two points need different outdoor temperatures.</source>
            <extracomment>why Apply is disabled: one curve has one Tko at each Tul</extracomment>
            <translation>У двух точек должны быть разные наружные температуры.</translation>
        </message>
        <message>
            <source>These values can't be used.</source>
            <extracomment>why Apply is disabled (should never be seen)</extracomment>
            <translation>Эти значения нельзя использовать.</translation>
        </message>
        <message>
            <source>Nearest: P0 %1, P2 %2</source>
            <extracomment>the dialog's answer, first line: the nearest whole parameters</extracomment>
            <translation>Ближайшая: P0 %1, P2 %2</translation>
        </message>
        <message>
            <source>&amp;Design point…</source>
            <extracomment>menu entry: opens the dialog that finds P0/P2 for a wanted Tko</extracomment>
            <translation>Расчётная то&amp;чка…</translation>
        </message>
        <message>
            <source>&amp;Outdoor temperature Тул (−40…20 °C):</source>
            <extracomment>the design point's outdoor temperature, -40 to 20</extracomment>
            <translation>&amp;Наружная температура Тул (−40…20 °C):</translation>
        </message>
        <message>
            <source>&amp;Wanted Тко (1…95 °C):</source>
            <extracomment>the circuit temperature wanted at that outdoor temperature, 1 to 95</extracomment>
            <translation>&amp;Желаемая Тко (1…95 °C):</translation>
        </message>
        <message>
            <source>Second &amp;point: outdoor Тул:</source>
            <extracomment>the second point's outdoor temperature</extracomment>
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
        <message>
            <source>C&amp;lear the design points</source>
            <extracomment>menu entry: takes the design points the dialog drew off the chart</extracomment>
            <translation>Убрать расчётные &amp;точки</translation>
        </message>
        <message>
            <source>First point: %1</source>
            <extracomment>%1 is why the first of two points can&apos;t be used</extracomment>
            <translation>Первая точка: %1</translation>
        </message>
        <message>
            <source>design point</source>
            <extracomment>an undo step: the design point&apos;s answer applied, &quot;Undo design point&quot;</extracomment>
            <translation>расчётная точка</translation>
        </message>
        <message>
            <source>Тко would have to rise with Тул</source>
            <extracomment>why no curve fits two points: the warmer point wants the higher Тко</extracomment>
            <translation>Тко должна была бы расти вместе с Тул</translation>
        </message>
        <message>
            <source>P2 would have to be below 0</source>
            <extracomment>why no curve with the kept P0 fits the point</extracomment>
            <translation>P2 должен был бы быть меньше 0</translation>
        </message>
        <message>
            <source>P2 would have to be above 50</source>
            <extracomment>why no curve fits: the points are steeper apart than P2 50 makes a curve</extracomment>
            <translation>P2 должен был бы быть больше 50</translation>
        </message>
        <message>
            <source>P0 would have to be below 0</source>
            <extracomment>why no curve fits the two points</extracomment>
            <translation>P0 должен был бы быть меньше 0</translation>
        </message>
        <message>
            <source>P0 would have to be above 50</source>
            <extracomment>why no curve fits the two points</extracomment>
            <translation>P0 должен был бы быть больше 50</translation>
        </message>
        <message>
            <source>every P2 gives the same Тко there</source>
            <extracomment>why no curve with the kept P0 fits: at Тул = P0 the curve gives P0 whatever P2 is</extracomment>
            <translation>там любой P2 даёт одну и ту же Тко</translation>
        </message>
        <message>
            <source>No allowed curve passes through these points: %1.</source>
            <extracomment>the answer when no curve can fit two points: %1 is why ("P2 would have to be above 50")</extracomment>
            <translation>Ни одна допустимая кривая не проходит через эти точки: %1.</translation>
        </message>
        <message>
            <source>No curve with P0 %1 passes through this point: %2.</source>
            <extracomment>the answer when no curve with the kept P0 can fit the point: %1 is P0, %2 is why</extracomment>
            <translation>Ни одна кривая с P0 %1 не проходит через эту точку: %2.</translation>
        </message>
        <message>
            <source>The nearest, P0 %1, P2 %2, misses by up to %3.</source>
            <extracomment>the answer's second line when no curve can fit: the nearest curve and its largest miss</extracomment>
            <translation>Ближайшая, P0 %1, P2 %2, отклоняется не более чем на %3.</translation>
        </message>
        <message>
            <source>At Тул %1: Тко %2 (%3 wanted).</source>
            <extracomment>what the nearest curve gives at a point, when no curve fits the points</extracomment>
            <translation>При Тул %1: Тко %2 (задано %3).</translation>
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
            <extracomment>a screen reader's announcement after the kept curve was removed</extracomment>
            <translation>Запомненная кривая забыта</translation>
        </message>
        <message>
            <source>kept</source>
            <extracomment>the kept curve's name in the chart's description ("4 °C higher than the kept curve")</extracomment>
            <translation>запомненная</translation>
        </message>
        <message>
            <source>Curve kept: P0 %1, P2 %2</source>
            <extracomment>a screen reader's announcement after the current curve was kept, with the parameters</extracomment>
            <translation>Кривая запомнена: P0 %1, P2 %2</translation>
        </message>
        <message>
            <source>kept: P0=%1, P2=%2</source>
            <extracomment>the kept curve&apos;s name with its values: the tooltip, every table&apos;s third column, the print header and the plot&apos;s key</extracomment>
            <translation>запомненная: P0=%1, P2=%2</translation>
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
            <source>Move the chart's view</source>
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
the help window's table, as screen readers name it</extracomment>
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
            <extracomment>Tooltip of the sample under the mouse: %1 = %2 is the Y axis' title and value(s), %4 = %5 the X axis' title and value; %3 is the unit with its leading space, or nothing.</extracomment>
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
            <comment>joins the parts of a curve's description</comment>
            <translation>, </translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <extracomment>Tooltip: the values of a level run, coldest to warmest, such as "−40 to −5"; words or a spaced dash, so that nothing runs into their minus signs.</extracomment>
            <translation>от %1 до %2</translation>
        </message>
        <message>
            <source>the same as the %1 curve</source>
            <extracomment>a screen reader's description: the curve is the same as the reference, "the same as the kept curve"</extracomment>
            <translation>то же, что %1 кривая</translation>
        </message>
        <message>
            <source>%1 higher than the %2 curve</source>
            <extracomment>"4 °C higher than the kept curve"</extracomment>
            <translation>на %1 выше, чем %2 кривая</translation>
        </message>
        <message>
            <source>%1 to %2 higher than the %3 curve</source>
            <extracomment>"4 to 9 °C higher than the kept curve": %1 the smallest, %2 the largest difference with its unit</extracomment>
            <translation>на %1–%2 выше, чем %3 кривая</translation>
        </message>
        <message>
            <source>%1 lower than the %2 curve</source>
            <extracomment>"4 °C lower than the kept curve"</extracomment>
            <translation>на %1 ниже, чем %2 кривая</translation>
        </message>
        <message>
            <source>%1 to %2 lower than the %3 curve</source>
            <extracomment>"4 to 9 °C lower than the kept curve": %1 the smallest, %2 the largest difference with its unit</extracomment>
            <translation>на %1–%2 ниже, чем %3 кривая</translation>
        </message>
        <message>
            <source>from %1 lower to %2 higher than the %3 curve</source>
            <extracomment>"from 2 °C lower to 5 °C higher than the kept curve"</extracomment>
            <translation>от %1 ниже до %2 выше, чем %3 кривая</translation>
        </message>
        <message>
            <source>
%1 → %2</source>
            <extracomment>The tooltip&apos;s second line: a reference curve&apos;s name and its value(s) at the same Tul, &quot;kept: P0=20, P2=10 → 44 °C&quot;; %2 carries the unit.</extracomment>
            <translation>
%1 → %2</translation>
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
            <extracomment>the chart's name for screen readers</extracomment>
            <translation>График отопительной кривой</translation>
        </message>
        <message>
            <source>%1 %2</source>
            <extracomment>a screen reader's announcement after a press: the parameter and its new value, "P0 21"</extracomment>
            <translation>%1 %2</translation>
        </message>
        <message>
            <source>Tko</source>
            <extracomment>the bottom axis' title Тко (the flow temperature) as a screen reader says it: Latin letters, which a voice of a language not written in Cyrillic reads as a word</extracomment>
            <translation>Тко</translation>
        </message>
        <message>
            <source>Tul</source>
            <extracomment>the left axis' title Тул (the outdoor temperature) as a screen reader says it: Latin letters, which a voice of a language not written in Cyrillic reads as a word</extracomment>
            <translation>Тул</translation>
        </message>
        <message>
            <source>P0 %1, P2 %2</source>
            <extracomment>a screen reader's announcement after both parameters were set at once, "P0 20, P2 11"</extracomment>
            <translation>P0 %1, P2 %2</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <extracomment>a command: copy the curve as a table and a picture</extracomment>
            <translation>&amp;Копировать</translation>
        </message>
        <message>
            <source>&amp;Values</source>
            <extracomment>a command: open the window with the curve's values</extracomment>
            <translation>З&amp;начения</translation>
        </message>
        <message>
            <source>&amp;Restore view</source>
            <extracomment>a command: show the chart's axes as set, after a zoom or pan</extracomment>
            <translation>Восстановить в&amp;ид</translation>
        </message>
        <message>
            <source>Zoom &amp;in</source>
            <extracomment>a command: zoom the chart in about its centre</extracomment>
            <translation>&amp;Увеличить</translation>
        </message>
        <message>
            <source>Zoom &amp;out</source>
            <extracomment>a command: zoom the chart out about its centre</extracomment>
            <translation>Ум&amp;еньшить</translation>
        </message>
        <message>
            <source>Pan &amp;left</source>
            <extracomment>a command: show more of the chart to the left</extracomment>
            <translation>Сдвинуть в&amp;лево</translation>
        </message>
        <message>
            <source>Pan &amp;right</source>
            <extracomment>a command: show more of the chart to the right</extracomment>
            <translation>Сдвинуть в&amp;право</translation>
        </message>
        <message>
            <source>Pan &amp;up</source>
            <extracomment>a command: show more of the chart above</extracomment>
            <translation>Сдвинуть в&amp;верх</translation>
        </message>
        <message>
            <source>Pan &amp;down</source>
            <extracomment>a command: show more of the chart below</extracomment>
            <translation>Сдвинуть в&amp;низ</translation>
        </message>
        <message>
            <source>Heating curve formula</source>
            <extracomment>what screen readers call the box whose title is the curve's formula</extracomment>
            <translation>Формула отопительного графика</translation>
        </message>
    </context>
    <context>
        <name>StartupWatch</name>
        <message>
            <source>%1 (from -display)</source>
            <extracomment>%1 is the X display's name in quotes, given on the command line after -display</extracomment>
            <translation>%1 (из -display)</translation>
        </message>
        <message>
            <source>%1 (WAYLAND_DISPLAY not set)</source>
            <extracomment>%1 is the name Qt uses when WAYLAND_DISPLAY is not set, in quotes</extracomment>
            <translation>%1 (WAYLAND_DISPLAY не задан)</translation>
        </message>
        <message>
            <source>the X display %1</source>
            <extracomment>%1 is the display's name in quotes and where it came from, e.g. ":0" (DISPLAY)</extracomment>
            <translation>X-дисплею %1</translation>
        </message>
        <message>
            <source>the Wayland compositor %1</source>
            <extracomment>%1 is the compositor's name in quotes and where it came from, e.g. "wayland-0" (WAYLAND_DISPLAY)</extracomment>
            <translation>Wayland-композитору %1</translation>
        </message>
        <message>
            <source>the Qt platform %1</source>
            <extracomment>%1 is the name of a Qt platform plugin in quotes, e.g. "eglfs"</extracomment>
            <translation>Qt-платформе %1</translation>
        </message>
        <message>
            <source>there is no Qt platform plugin %1</source>
            <extracomment>%1 is the name of the Qt platform plugin asked for, in quotes</extracomment>
            <translation>нет Qt-плагина платформы %1</translation>
        </message>
        <message>
            <source> (available: %1)</source>
            <extracomment>%1 lists the names of the platform plugins there are</extracomment>
            <translation> (имеются: %1)</translation>
        </message>
        <message>
            <source>cannot open an X display: DISPLAY is not set (platform xcb)</source>
            <translation>не удаётся открыть X-дисплей: DISPLAY не задан (платформа xcb)</translation>
        </message>
        <message>
            <source>cannot open the X display %1</source>
            <extracomment>%1 is the display's name in quotes and where it came from, e.g. ":0" (DISPLAY)</extracomment>
            <translation>не удаётся открыть X-дисплей %1</translation>
        </message>
        <message>
            <source>cannot connect to the Wayland compositor %1</source>
            <extracomment>%1 is the compositor's name in quotes and where it came from, e.g. "wayland-0" (WAYLAND_DISPLAY)</extracomment>
            <translation>не удаётся подключиться к Wayland-композитору %1</translation>
        </message>
        <message>
            <source>the Qt platform %1 could not start</source>
            <extracomment>%1 is the name of a Qt platform plugin in quotes, e.g. "eglfs"</extracomment>
            <translation>Qt-платформа %1 не смогла запуститься</translation>
        </message>
        <message>
            <source>start-up ended early while connecting to %1</source>
            <extracomment>%1 says what it was connecting to, e.g. the X display ":0" (DISPLAY)</extracomment>
            <translation>запуск прервался при подключении к %1</translation>
        </message>
        <message>
            <source>Qt crashed (%1) while connecting to %2</source>
            <extracomment>%1 names the signal, e.g. Segmentation fault; %2 says what it was connecting to, e.g. the X display ":0" (DISPLAY)</extracomment>
            <translation>Qt аварийно завершилась (%1) при подключении к %2</translation>
        </message>
        <message>
            <source>QT_SCALE_FACTOR=%1 cannot make a usable window: the scale must be a number of at least %2</source>
            <extracomment>%1 is the value of QT_SCALE_FACTOR in quotes; %2 is the smallest scale allowed</extracomment>
            <translation>при QT_SCALE_FACTOR=%1 окно непригодно: масштаб должен быть числом не меньше %2</translation>
        </message>
        <message>
            <source>the Qt platform %1 has no screen to show the window on</source>
            <extracomment>%1 is the name of a Qt platform plugin in quotes</extracomment>
            <translation>у Qt-платформы %1 нет экрана, на котором можно показать окно</translation>
        </message>
        <message>
            <source>the display's colour depth of %1 bits is not supported (QOR needs %2 or more; platform %3)</source>
            <extracomment>%1 and %2 are numbers of bits per pixel; %3 is the name of a Qt platform plugin in quotes</extracomment>
            <translation>глубина цвета дисплея %1 бит не поддерживается (QOR нужно не меньше %2; платформа %3)</translation>
        </message>
        <message>
            <source>a scale of %1 (%2) cannot make a usable window: the screen holds %3×%4 pixels at that scale, a window needs %5×%6, and the scale at least %7</source>
            <extracomment>%1 is the scale (screen pixels per window pixel); %2 says where it came from (settings, or the display); %3×%4 is the screen's size at that scale; %5×%6 the least a window needs; %7 the smallest scale</extracomment>
            <translation>при масштабе %1 (%2) окно непригодно: экран при таком масштабе вмещает %3×%4 пикселей, окну нужно %5×%6, а масштаб — не меньше %7</translation>
        </message>
        <message>
            <source>the display's own</source>
            <translation>заданном дисплеем</translation>
        </message>
        <message>
            <source>no display: set DISPLAY (X11) or WAYLAND_DISPLAY to show the window</source>
            <translation>нет дисплея: задайте DISPLAY (X11) или WAYLAND_DISPLAY, чтобы показать окно</translation>
        </message>
        <message>
            <source>the X display %1 did not answer within %2 seconds</source>
            <extracomment>%1 is the display's name in quotes and where it came from, e.g. ":0" (DISPLAY); %2 a number of seconds</extracomment>
            <translation>X-дисплей %1 не ответил за %2 с</translation>
        </message>
    </context>
    <context>
        <name>outsideclose</name>
        <message>
            <source>the window was closed by another program, which cut its connection to the X display %1 (as xkill does)</source>
            <extracomment>%1 is the X display's name in quotes and where it came from, e.g. ":0" (DISPLAY)</extracomment>
            <translation>окно закрыто другой программой, которая разорвала его соединение с X-дисплеем %1 (как делает xkill)</translation>
        </message>
        <message>
            <source>the connection to the X display %1 broke: the X server ended or can't be reached</source>
            <extracomment>%1 is the X display's name in quotes and where it came from, e.g. ":0" (DISPLAY)</extracomment>
            <translation>соединение с X-дисплеем %1 прервано: X-сервер завершился или недоступен</translation>
        </message>
    </context>
    <context>
        <name>ValuesWindow</name>
        <message>
            <source>Values of the curve</source>
            <extracomment>the name screen readers give the table of the curve's values</extracomment>
            <translation>Значения кривой</translation>
        </message>
        <message>
            <source>1 value copied</source>
            <extracomment>said after the copy keys put one of the curve's values on the clipboard</extracomment>
            <translation>Скопировано значений: 1</translation>
        </message>
        <message numerus="yes">
            <source>%n values copied</source>
            <extracomment>said after the copy keys put the curve's values on the clipboard</extracomment>
            <translation>
                <numerusform>Скопировано значений: %n</numerusform>
                <numerusform>Скопировано значений: %n</numerusform>
                <numerusform>Скопировано значений: %n</numerusform>
            </translation>
        </message>
        <message>
            <source>Values: P0=%1, P2=%2</source>
            <extracomment>title of the window with the curve&apos;s values, with the values it shows</extracomment>
            <translation>Значения: P0=%1, P2=%2</translation>
        </message>
        <message>
            <source>%1; %2</source>
            <extracomment>the values window&apos;s title with the kept curve&apos;s name: &quot;Values: P0=23, P2=10; kept: P0=20, P2=10&quot;</extracomment>
            <translation>%1; %2</translation>
        </message>
    </context>
    <context>
        <name>ChartFile</name>
        <message>
            <source>there is not enough memory for a picture of %1 x %2 pixels</source>
            <extracomment>%1 x %2: the picture's width and height</extracomment>
            <translation>недостаточно памяти для изображения %1 × %2 пикселей</translation>
        </message>
        <message>
            <source>cannot write to standard output: %1</source>
            <extracomment>%1 is the reason, e.g. "no space is left on the device (the disk is full)"</extracomment>
            <translation>не удаётся записать в стандартный вывод: %1</translation>
        </message>
        <message>
            <source>cannot write "%1": %2</source>
            <extracomment>%1 is the file name, %2 the system's reason, e.g. "Permission denied"</extracomment>
            <translation>не удаётся записать «%1»: %2</translation>
        </message>
        <message>
            <source>no space is left on the device (the disk is full)</source>
            <extracomment>why a file could not be written</extracomment>
            <translation>на устройстве не осталось места (диск заполнен)</translation>
        </message>
        <message>
            <source>the file size limit was reached</source>
            <extracomment>why a file could not be written: ulimit -f</extracomment>
            <translation>достигнут предел размера файла</translation>
        </message>
        <message>
            <source>the disk quota is used up</source>
            <extracomment>why a file could not be written</extracomment>
            <translation>дисковая квота исчерпана</translation>
        </message>
        <message>
            <source>it is a block device; only files, pipes and character devices are written</source>
            <extracomment>why a file was not written: the name leads to a disk (a block device)</extracomment>
            <translation>это блочное устройство; запись идёт только в файлы, каналы и символьные устройства</translation>
        </message>
        <message>
            <source>it is a socket; only files, pipes and character devices are written</source>
            <extracomment>why a file was not written: the name leads to a socket</extracomment>
            <translation>это сокет; запись идёт только в файлы, каналы и символьные устройства</translation>
        </message>
        <message>
            <source>it is not a file; only files, pipes and character devices are written</source>
            <extracomment>why a file was not written: the name leads to something else than a file</extracomment>
            <translation>это не файл; запись идёт только в файлы, каналы и символьные устройства</translation>
        </message>
        <message>
            <source>nobody is reading the pipe</source>
            <extracomment>why a file was not written: the name leads to a pipe (FIFO) no program has open</extracomment>
            <translation>канал никто не читает</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>unknown option "%1" (see "qor --help" for the options)</source>
            <extracomment>%1 is the option as typed, e.g. "--colour"</extracomment>
            <translation>неизвестный параметр «%1» (список параметров: «qor --help»)</translation>
        </message>
        <message>
            <source>%1 needs a value (see "qor --help")</source>
            <extracomment>%1 is the option as typed, e.g. "--p0"</extracomment>
            <translation>для %1 нужно значение (см. «qor --help»)</translation>
        </message>
        <message>
            <source>Plots a heating curve and lets you tune its two parameters, P0 and P2.</source>
            <extracomment>--help's description of the program</extracomment>
            <translation>Строит кривую отопления и позволяет настроить два её параметра, P0 и P2.</translation>
        </message>
        <message>
            <source>Qt's own options, such as -platform, -display, -style and -reverse, work as in every Qt program.</source>
            <translation>Собственные параметры Qt, например -platform, -display, -style и -reverse, работают как в любой программе на Qt.</translation>
        </message>
        <message>
            <source>n</source>
            <extracomment>the value name in --help: "--p0 &lt;n&gt;"</extracomment>
            <translation>n</translation>
        </message>
        <message>
            <source>Start with P0 set to &lt;n&gt;, a whole number from 0 to 50 (default: 20).</source>
            <extracomment>--help: the option --p0; keep "&lt;n&gt;" as the value name above</extracomment>
            <translation>Начальное значение P0: &lt;n&gt;, целое число от 0 до 50 (по умолчанию 20).</translation>
        </message>
        <message>
            <source>Start with P2 set to &lt;n&gt;, a whole number from 0 to 50 (default: 10).</source>
            <extracomment>--help: the option --p2; keep "&lt;n&gt;" as the value name above</extracomment>
            <translation>Начальное значение P2: &lt;n&gt;, целое число от 0 до 50 (по умолчанию 10).</translation>
        </message>
        <message>
            <source>Write the curve's 61 samples to standard output as the copy key does (tab-separated), and show no window.</source>
            <extracomment>--help: the option --table</extracomment>
            <translation>Вывести 61 точку кривой в стандартный вывод, как при копировании (через табуляцию), без окна.</translation>
        </message>
        <message>
            <source>Write the chart as the window shows it at the start to &lt;file&gt;, and show no window: PNG, SVG or PDF by the file's extension, or the table as .tsv or .csv. "-" writes a PNG to standard output.</source>
            <extracomment>--help: the option --export; "&lt;file&gt;" as the value name below</extracomment>
            <translation>Записать график, каким окно показывает его при запуске, в &lt;файл&gt;, без окна: PNG, SVG или PDF по расширению файла либо таблицу как .tsv или .csv. «-» выводит PNG в стандартный вывод.</translation>
        </message>
        <message>
            <source>file</source>
            <extracomment>the value name in --help: "--export &lt;file&gt;"</extracomment>
            <translation>файл</translation>
        </message>
        <message>
            <source>The exported chart's size in pixels, each from 1 to 20000 (default: as in the window).</source>
            <extracomment>--help: the option --size</extracomment>
            <translation>Размер экспортируемого графика в пикселях, каждый от 1 до 20000 (по умолчанию как в окне).</translation>
        </message>
        <message>
            <source>WxH</source>
            <extracomment>the value name in --help: "--size &lt;WxH&gt;", width x height</extracomment>
            <translation>ШxВ</translation>
        </message>
        <message>
            <source>unexpected argument "%1" (see "qor --help")</source>
            <extracomment>%1 is a word on the command line that is no option, e.g. "foo"</extracomment>
            <translation>лишний аргумент «%1» (см. «qor --help»)</translation>
        </message>
        <message>
            <source>%1 takes a whole number from 0 to 50, not "%2"</source>
            <extracomment>%1 is the option ("--p0"), %2 the value given</extracomment>
            <translation>%1 принимает целое число от 0 до 50, а не «%2»</translation>
        </message>
        <message>
            <source>--table and --export can't be used together</source>
            <extracomment>an error: both options were given; keep the option names</extracomment>
            <translation>--table и --export нельзя использовать вместе</translation>
        </message>
        <message>
            <source>--size works only with --export</source>
            <extracomment>an error: --size was given without --export; keep the option names</extracomment>
            <translation>--size действует только вместе с --export</translation>
        </message>
        <message>
            <source>--size takes a width and a height in pixels, each from 1 to 20000, such as 800x600, not "%1"</source>
            <extracomment>%1 is the value given</extracomment>
            <translation>--size принимает ширину и высоту в пикселях, каждую от 1 до 20000, например 800x600, а не «%1»</translation>
        </message>
        <message>
            <source>cannot tell the type of "%1": its name must end in .png, .svg, .pdf, .tsv or .csv</source>
            <extracomment>%1 is the file name given</extracomment>
            <translation>непонятен тип «%1»: имя должно оканчиваться на .png, .svg, .pdf, .tsv или .csv</translation>
        </message>
        <message>
            <source>Qt's own options (see the Qt documentation):</source>
            <extracomment>--help-all: the heading of the list of Qt's own options</extracomment>
            <translation>Собственные параметры Qt (см. документацию Qt):</translation>
        </message>
        <message>
            <source>--export takes a file name in UTF-8, not %1</source>
            <extracomment>%1 is the file name given, in quotes, bytes that are no text written as �</extracomment>
            <translation>--export принимает имя файла в UTF-8, а не %1</translation>
        </message>
    </context>
    <context>
        <name>SaveAndPrint</name>
        <message>
            <source>PNG image (*.png)</source>
            <extracomment>a file type in the save dialog</extracomment>
            <translation>Изображение PNG (*.png)</translation>
        </message>
        <message>
            <source>SVG image (*.svg)</source>
            <extracomment>a file type in the save dialog</extracomment>
            <translation>Изображение SVG (*.svg)</translation>
        </message>
        <message>
            <source>PDF document (*.pdf)</source>
            <extracomment>a file type in the save dialog</extracomment>
            <translation>Документ PDF (*.pdf)</translation>
        </message>
        <message>
            <source>Table, tab-separated (*.tsv)</source>
            <extracomment>a file type in the save dialog: the table as the copy key puts it on the clipboard</extracomment>
            <translation>Таблица с разделителями-табуляциями (*.tsv)</translation>
        </message>
        <message>
            <source>Table, comma-separated (*.csv)</source>
            <extracomment>a file type in the save dialog: the table for spreadsheets and scripts</extracomment>
            <translation>Таблица с разделителями-запятыми (*.csv)</translation>
        </message>
        <message>
            <source>Save the Curve</source>
            <extracomment>the title of the save dialog</extracomment>
            <translation>Сохранение кривой</translation>
        </message>
        <message>
            <source>The curve was not saved.</source>
            <extracomment>a message box after a failed save; the reason follows below it</extracomment>
            <translation>Кривая не сохранена.</translation>
        </message>
        <message>
            <source>P0=%1, P2=%2, %3</source>
            <extracomment>the line above a printed chart: P0, P2, and the date, e.g. "P0=20, P2=10, 12 December 2026"</extracomment>
            <translation>P0=%1, P2=%2, %3</translation>
        </message>
        <message>
            <source>&amp;Save…</source>
            <extracomment>the window's command (and context menu item) that saves the chart or its table to a file</extracomment>
            <translation>&amp;Сохранить…</translation>
        </message>
        <message>
            <source>&amp;Print…</source>
            <extracomment>the window's command (and context menu item) that prints the chart</extracomment>
            <translation>&amp;Печать…</translation>
        </message>
        <message>
            <source>The curve was not printed.</source>
            <extracomment>a message box after a failed print; the reason follows below it</extracomment>
            <translation>Кривая не напечатана.</translation>
        </message>
        <message>
            <source>The printer could not be started.</source>
            <extracomment>why the curve was not printed</extracomment>
            <translation>Не удалось запустить принтер.</translation>
        </message>
        <message>
            <source>The printer failed while printing.</source>
            <extracomment>why the curve was not printed</extracomment>
            <translation>Принтер дал сбой при печати.</translation>
        </message>
        <message>
            <source>Saved %1</source>
            <extracomment>said by a screen reader after a save: the file's name, &quot;Saved curve.csv&quot;</extracomment>
            <translation>Сохранено: %1</translation>
        </message>
        <message>
            <source>Not saved: %1</source>
            <extracomment>said by a screen reader after a failed save; %1 the reason</extracomment>
            <translation>Не сохранено: %1</translation>
        </message>
        <message>
            <source>Curve printed</source>
            <extracomment>said by a screen reader once the chart went to the printer</extracomment>
            <translation>Кривая напечатана</translation>
        </message>
        <message>
            <source>Not printed completely</source>
            <extracomment>said by a screen reader when the printer failed while printing</extracomment>
            <translation>Напечатано не полностью</translation>
        </message>
        <message>
            <source>%1; %2</source>
            <extracomment>the printed line with the kept curve: &quot;P0=23, P2=10, 12 December 2026; kept: P0=20, P2=10&quot;</extracomment>
            <translation>%1; %2</translation>
        </message>
    </context>
    <context>
        <name>ViewActions</name>
        <message>
            <source>Tul %1 to %2, Tko %3 to %4</source>
            <extracomment>the chart's view for a screen reader: outdoor (Tul) and circuit (Tko) temperature ranges, &quot;Tul −27.5 to 7.5, Tko 25 to 75&quot;; Tul and Tko as speech says them (ru: Тул, Тко)</extracomment>
            <translation>Тул от %1 до %2, Тко от %3 до %4</translation>
        </message>
        <message>
            <source>View restored</source>
            <extracomment>said after Home put the chart's axes back as set</extracomment>
            <translation>Вид восстановлен</translation>
        </message>
        <message>
            <source>Zoomed in: %1</source>
            <extracomment>said after a zoom in by key; %1 the view, &quot;Tul −27.5 to 7.5, Tko 25 to 75&quot;</extracomment>
            <translation>Увеличено: %1</translation>
        </message>
        <message>
            <source>Zoomed out: %1</source>
            <extracomment>said after a zoom out by key; %1 the view</extracomment>
            <translation>Уменьшено: %1</translation>
        </message>
        <message>
            <source>Moved: %1</source>
            <extracomment>said after the chart's view was moved by a key; %1 the view</extracomment>
            <translation>Сдвинуто: %1</translation>
        </message>
    </context>
    <context>
        <name>TuningHistory</name>
        <message>
            <source>&amp;Undo</source>
            <extracomment>menu entry while there is nothing to undo; otherwise &quot;&amp;Undo raise P0&quot;</extracomment>
            <translation>&amp;Отменить</translation>
        </message>
        <message>
            <source>R&amp;edo</source>
            <extracomment>menu entry while there is nothing to redo; otherwise &quot;R&amp;edo raise P0&quot;</extracomment>
            <translation>Повто&amp;рить</translation>
        </message>
        <message>
            <source>raise P0</source>
            <extracomment>an undo step: presses of P0&apos;s &gt;&gt; (the menu says &quot;Undo raise P0&quot;)</extracomment>
            <translation>увеличение P0</translation>
        </message>
        <message>
            <source>lower P0</source>
            <extracomment>an undo step: presses of P0&apos;s &lt;&lt;</extracomment>
            <translation>уменьшение P0</translation>
        </message>
        <message>
            <source>raise P2</source>
            <extracomment>an undo step: presses of P2&apos;s &gt;&gt;</extracomment>
            <translation>увеличение P2</translation>
        </message>
        <message>
            <source>lower P2</source>
            <extracomment>an undo step: presses of P2&apos;s &lt;&lt;</extracomment>
            <translation>уменьшение P2</translation>
        </message>
        <message>
            <source>set P0 %1, P2 %2</source>
            <extracomment>an undo step that set both parameters, &quot;set P0 23, P2 14&quot;</extracomment>
            <translation>установка P0 %1, P2 %2</translation>
        </message>
        <message>
            <source>&amp;Undo %1</source>
            <extracomment>the Undo entry with the step it undoes, &quot;&amp;Undo raise P0&quot;</extracomment>
            <translation>&amp;Отменить: %1</translation>
        </message>
        <message>
            <source>R&amp;edo %1</source>
            <extracomment>the Redo entry with the step it takes again, &quot;R&amp;edo raise P0&quot;</extracomment>
            <translation>Повто&amp;рить: %1</translation>
        </message>
    </context>
    <context>
        <name>TypeValuesDialog</name>
        <message>
            <source>&amp;Type P0 and P2…</source>
            <extracomment>menu entry: opens a small dialog to type P0 and P2, as read off a controller</extracomment>
            <translation>&amp;Ввести P0 и P2…</translation>
        </message>
        <message>
            <source>P0 and P2</source>
            <extracomment>title of the small dialog where P0 and P2 are typed</extracomment>
            <translation>P0 и P2</translation>
        </message>
        <message>
            <source>P&amp;0 (0…50):</source>
            <extracomment>the field of P0, 0 to 50</extracomment>
            <translation>P&amp;0 (0…50):</translation>
        </message>
        <message>
            <source>P&amp;2 (0…50):</source>
            <extracomment>the field of P2, 0 to 50</extracomment>
            <translation>P&amp;2 (0…50):</translation>
        </message>
        <message>
            <source>typed values</source>
            <extracomment>an undo step: P0 and P2 typed in, &quot;Undo typed values&quot;</extracomment>
            <translation>введённые значения</translation>
        </message>
        <message>
            <source>Enter %1.</source>
            <extracomment>why OK is disabled in the dialog where P0 and P2 are typed; %1 is P0 or P2</extracomment>
            <translation>Введите %1.</translation>
        </message>
        <message>
            <source>%1 must be a whole number.</source>
            <extracomment>why OK is disabled: "P0 must be a whole number." (20.5 is refused, not rounded)</extracomment>
            <translation>%1 должен быть целым числом.</translation>
        </message>
        <message>
            <source>%1 must be from %2 to %3.</source>
            <extracomment>why OK is disabled: "P0 must be from 0 to 50." (51 is refused, not cut to 5)</extracomment>
            <translation>%1 должен быть от %2 до %3.</translation>
        </message>
    </context>
</TS>
