/*
 * Sorts code points by the general category in Qt's Unicode tables, so answers follow the Qt in
 * use.
 */
#include "engine/base/Strings.h"

#include <QChar>

namespace orvale::Strings {

bool IsUnassigned(char32_t codePoint) { return QChar::category(codePoint) == QChar::Other_NotAssigned; }

bool IsPrivateUse(char32_t codePoint) { return QChar::category(codePoint) == QChar::Other_PrivateUse; }

}  // namespace orvale::Strings
