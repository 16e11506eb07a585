#include "statusbarscript.h"

namespace quillet {

QStringList statusBarScript()
{
    return {
        QStringLiteral("<script Language=\"JavaScript\">"),
        QStringLiteral("<!--"),
        QStringLiteral("timeid=null;"),
        QString(),
        QStringLiteral("function writeit(txt){"),
        QStringLiteral("window.status=txt;"),
        QStringLiteral("clearTimeout(timeid);"),
        QStringLiteral("}"),
        QStringLiteral("function Clear(){"),
        QStringLiteral("timeid = setTimeout('Now()', 500);"),
        QStringLiteral("}"),
        QString(),
        QStringLiteral("function Now(){"),
        QStringLiteral("window.status=\"\";"),
        QStringLiteral("}"),
        QStringLiteral("//-->"),
        QStringLiteral("</SCRIPT>"),
    };
}

} // namespace quillet
