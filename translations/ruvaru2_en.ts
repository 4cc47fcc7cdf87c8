<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Form1</name>
    <message>
        <source>Координата X приемника в текущий момент (через T00 после начала опыта), м или км</source>
        <translation>The receiver&apos;s X coordinate now (T00 after the experiment began), m or km</translation>
    </message>
    <message>
        <source>Координата Y приемника в текущий момент (через T00 после начала опыта), м или км</source>
        <translation>The receiver&apos;s Y coordinate now (T00 after the experiment began), m or km</translation>
    </message>
    <message>
        <source>Координата X источника в текущий момент (через T00 после начала опыта), м или км</source>
        <translation>The source&apos;s X coordinate now (T00 after the experiment began), m or km</translation>
    </message>
    <message>
        <source>Координата Y источника в текущий момент (через T00 после начала опыта), м или км</source>
        <translation>The source&apos;s Y coordinate now (T00 after the experiment began), m or km</translation>
    </message>
    <message>
        <source>Скорость системы по оси X, м/с или км/с</source>
        <translation>The system&apos;s velocity along X, m/s or km/s</translation>
    </message>
    <message>
        <source>Скорость системы по оси Y, м/с или км/с</source>
        <translation>The system&apos;s velocity along Y, m/s or km/s</translation>
    </message>
    <message>
        <source>м</source>
        <translation>m</translation>
    </message>
    <message>
        <source>км</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Скорость приемника по оси X относительно системы, м/с или км/с</source>
        <translation>The receiver&apos;s velocity along X relative to the system, m/s or km/s</translation>
    </message>
    <message>
        <source>Скорость приемника по оси Y относительно системы, м/с или км/с</source>
        <translation>The receiver&apos;s velocity along Y relative to the system, m/s or km/s</translation>
    </message>
    <message>
        <source>Скорость источника по оси X относительно системы, м/с или км/с</source>
        <translation>The source&apos;s velocity along X relative to the system, m/s or km/s</translation>
    </message>
    <message>
        <source>Скорость источника по оси Y относительно системы, м/с или км/с</source>
        <translation>The source&apos;s velocity along Y relative to the system, m/s or km/s</translation>
    </message>
    <message>
        <source> шаг, с</source>
        <translation> step, s</translation>
    </message>
    <message>
        <source>Шаг численного решения по времени, с</source>
        <translation>The time step of the numerical solution, s</translation>
    </message>
    <message>
        <source>ML, м/см</source>
        <translation>ML, m/cm</translation>
    </message>
    <message>
        <source>Масштаб рисунка ML: метров (или километров) в сантиметре</source>
        <translation>The drawing&apos;s scale ML: metres (or kilometres) to a centimetre</translation>
    </message>
    <message>
        <source>Построить рафик по</source>
        <translation>Plot the graph of</translation>
    </message>
    <message>
        <source>Очистить график</source>
        <translation>Clear graph</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Сохранить№</source>
        <translation>Save no.</translation>
    </message>
    <message>
        <source>Номер рисунка: он сохраняется в файл Ruvaru&lt;номер&gt;.bmp</source>
        <translation>The drawing&apos;s number: it is saved to the file Ruvaru&lt;number&gt;.bmp</translation>
    </message>
    <message>
        <source>T, с =</source>
        <translation>T, s =</translation>
    </message>
    <message>
        <source>Скорость распространения сигнала Vs, м/с или км/с</source>
        <translation>The signal&apos;s speed Vs, m/s or km/s</translation>
    </message>
    <message>
        <source>Число шагов NC0 между обновлениями рисунка и полей, шт</source>
        <translation>The number of steps NC0 between updates of the drawing and the fields</translation>
    </message>
    <message>
        <source>№ условного периода=</source>
        <translation>Conditional period no.=</translation>
    </message>
    <message>
        <source>Задать T00, с</source>
        <translation>Set T00, s</translation>
    </message>
    <message>
        <source>Условный период T00, с; для точки «*» — скорость в долях Vs</source>
        <translation>The conditional period T00, s; for the point “*”, the speed as a fraction of Vs</translation>
    </message>
    <message>
        <source>Nv0, шт</source>
        <translation>Nv0, osc.</translation>
    </message>
    <message>
        <source>Число колебаний передатчика за условный период Nv0, шт; для точки «*» — отношение частоты приема к частоте передатчика</source>
        <translation>The transmitter&apos;s oscillations in a conditional period, Nv0; for the point “*”, the received frequency over the transmitter&apos;s</translation>
    </message>
    <message>
        <source>Начать эксперимент</source>
        <translation>Start experiment</translation>
    </message>
    <message>
        <source>по формуле</source>
        <translation>by the formula of</translation>
    </message>
    <message>
        <source>Эйнштейна</source>
        <translation>Einstein</translation>
    </message>
    <message>
        <source>Лоренца</source>
        <translation>Lorentz</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>NC0 шагов</source>
        <translation>NC0 steps</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>звук</source>
        <translation>sound</translation>
    </message>
    <message>
        <source>свет</source>
        <translation>light</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Калькулятор Ruvaru2 </source>
        <translation>Ruvaru2 calculator </translation>
    </message>
    <message>
        <source>Координаты приемника </source>
        <translation>Receiver coordinates </translation>
    </message>
    <message>
        <source>декартовы</source>
        <translation>Cartesian</translation>
    </message>
    <message>
        <source>полярные</source>
        <translation>polar</translation>
    </message>
    <message>
        <source>Формула для расчета</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Лоренц</source>
        <translation>Lorentz</translation>
    </message>
    <message>
        <source>X2, м</source>
        <translation>X2, m</translation>
    </message>
    <message>
        <source>Координата X источника, м</source>
        <translation>The source&apos;s X coordinate, m</translation>
    </message>
    <message>
        <source>Y2, м</source>
        <translation>Y2, m</translation>
    </message>
    <message>
        <source>Координата Y источника, м</source>
        <translation>The source&apos;s Y coordinate, m</translation>
    </message>
    <message>
        <source>X1, м</source>
        <translation>X1, m</translation>
    </message>
    <message>
        <source>Координата X приемника, м</source>
        <translation>The receiver&apos;s X coordinate, m</translation>
    </message>
    <message>
        <source>Y1, м</source>
        <translation>Y1, m</translation>
    </message>
    <message>
        <source>Координата Y приемника, м</source>
        <translation>The receiver&apos;s Y coordinate, m</translation>
    </message>
    <message>
        <source>R, м</source>
        <translation>R, m</translation>
    </message>
    <message>
        <source>Расстояние от источника до приемника (полярные координаты), м</source>
        <translation>The distance from the source to the receiver (polar coordinates), m</translation>
    </message>
    <message>
        <source>Alfa, град</source>
        <translation>Alfa, deg</translation>
    </message>
    <message>
        <source>Направление от источника на приемник, угол от оси X (полярные координаты), град</source>
        <translation>The direction from the source to the receiver, as an angle from the X axis (polar coordinates), deg</translation>
    </message>
    <message>
        <source>VX2, м/с</source>
        <translation>VX2, m/s</translation>
    </message>
    <message>
        <source>Скорость источника по оси X, м/с</source>
        <translation>The source&apos;s velocity along X, m/s</translation>
    </message>
    <message>
        <source>VY2, м/с</source>
        <translation>VY2, m/s</translation>
    </message>
    <message>
        <source>Скорость источника по оси Y, м/с</source>
        <translation>The source&apos;s velocity along Y, m/s</translation>
    </message>
    <message>
        <source>VX1, м/с</source>
        <translation>VX1, m/s</translation>
    </message>
    <message>
        <source>Скорость приемника по оси X, м/с</source>
        <translation>The receiver&apos;s velocity along X, m/s</translation>
    </message>
    <message>
        <source>VY1, м/с</source>
        <translation>VY1, m/s</translation>
    </message>
    <message>
        <source>Скорость приемника по оси Y, м/с</source>
        <translation>The receiver&apos;s velocity along Y, m/s</translation>
    </message>
    <message>
        <source>Vs, м/с</source>
        <translation>Vs, m/s</translation>
    </message>
    <message>
        <source>Скорость распространения сигнала, м/с</source>
        <translation>The signal&apos;s speed, m/s</translation>
    </message>
    <message>
        <source>v0, Гц</source>
        <translation>v0, Hz</translation>
    </message>
    <message>
        <source>Частота передатчика v0, Гц</source>
        <translation>The transmitter&apos;s frequency v0, Hz</translation>
    </message>
    <message>
        <source>v1, Гц</source>
        <translation>v1, Hz</translation>
    </message>
    <message>
        <source>Задать координаты</source>
        <translation>Set coordinates</translation>
    </message>
    <message>
        <source>Рассчитать частоту приема</source>
        <translation>Received frequency</translation>
    </message>
    <message>
        <source>координаты источника и приемника задаются для текущего времени, но по формуле Duzozize  рассчет ведется с учетом запаздывания по координатам, т.е. с учетом времени движения сигнала от источника до приемника и получается</source>
        <translation>the source&apos;s and receiver&apos;s coordinates are given for the current time, but Duzozize&apos;s formula allows for the delay in the coordinates, that is, for the signal&apos;s travel time from the source to the receiver, which gives</translation>
    </message>
    <message>
        <source> R, м</source>
        <translation> R, m</translation>
    </message>
    <message>
        <source> при времени движения сигнала до приемника,  с</source>
        <translation> at the signal&apos;s travel time to the receiver,  s</translation>
    </message>
</context>
<context>
    <name>Ruvaru2</name>
    <message>
        <source>Руководство пользователя</source>
        <translation>User guide</translation>
    </message>
    <message>
        <source>Эффект Доплера: движущиеся источник и приемник</source>
        <translation>The Doppler effect: a moving source and receiver</translation>
    </message>
    <message>
        <source>Копировать отчёт</source>
        <translation>Copy report</translation>
    </message>
</context>
</TS>
