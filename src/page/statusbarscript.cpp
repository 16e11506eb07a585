/*
 * Builds the status bar script line by line, splicing in the two function names from the header so
 * that the definitions match the constants.
 */
#include "statusbarscript.h"

using namespace Qt::Literals::StringLiterals;

namespace quillet {

QStringList statusBarScript()
{
    // The empty strings give blank lines in the block.
    return {
        u"<script Language=\"JavaScript\">"_s,
        u"<!--"_s,
        u"timeid=null;"_s,
        QString(),
        u"function "_s + kShowStatusFunction + u"(txt){"_s,
        u"window.status=txt;"_s,
        u"clearTimeout(timeid);"_s,
        u"}"_s,
        u"function "_s + kClearStatusFunction + u"(){"_s,
        u"timeid = setTimeout('Now()', 500);"_s,
        u"}"_s,
        QString(),
        u"function Now(){"_s,
        u"window.status=\"\";"_s,
        u"}"_s,
        u"//-->"_s,
        u"</SCRIPT>"_s,
    };
}

} // namespace quillet
