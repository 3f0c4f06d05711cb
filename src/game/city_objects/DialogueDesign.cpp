/*
 * Turns a row's expression text into its enum value.
 */
#include "game/city_objects/DialogueDesign.h"

#include "engine/core/Log.h"

namespace orvale {

DialogueExpressionType DialogueDesign::Mood() const {
    if (const auto mood = EnumFromName<DialogueExpressionType>(Expression)) return *mood;
    // An empty name is allowed and becomes IDLE without an error.
    if (!Expression.empty()) Log::Error(Key + " has the unknown expression " + Expression);
    return DialogueExpressionType::IDLE;
}

}  // namespace orvale
