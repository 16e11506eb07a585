<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The English forms of the program's texts that count something: the source texts say
     "(s)" where the number decides between one form and the other. -->
<TS version="2.1" language="en">
<context>
    <name>MapCheck</name>
    <message numerus="yes">
        <source>%n links that name a scheme, a server or the site&apos;s root were not looked for.</source>
        <translation>
            <numerusform>%n link that names a scheme, a server or the site&apos;s root was not looked for.</numerusform>
            <numerusform>%n links that name a scheme, a server or the site&apos;s root were not looked for.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillet::PictureWindow</name>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n problem</numerusform>
            <numerusform>%n problems</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillet::TMainFrm</name>
    <message numerus="yes">
        <source>Replace the %n area(s) of the current map?</source>
        <translation>
            <numerusform>Replace the %n area of the current map?</numerusform>
            <numerusform>Replace the %n areas of the current map?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Page written to %1, %2 areas, %n problem(s)</source>
        <translation>
            <numerusform>Page written to %1, %2 areas, %n problem</numerusform>
            <numerusform>Page written to %1, %2 areas, %n problems</numerusform>
        </translation>
    </message>
</context>
</TS>
