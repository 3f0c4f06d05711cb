#include "engine/base/Unicode.h"

#include <QChar>

namespace orvale::Unicode {

bool IsWordCharacter(char16_t unit) {
    const QChar c(unit);
    if (c.isSurrogate()) return false;
    return c.isLetter() || c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Number_DecimalDigit ||
           c.category() == QChar::Punctuation_Connector;
}

char16_t ToLower(char16_t unit) { return QChar(unit).toLower().unicode(); }

}  // namespace orvale::Unicode
