#pragma once

#include "engine/base/Fields.h"

#include <vector>

namespace orvale {

/// A server mail that was claimed. An expiry of 0 is none.
struct SimpleMail {
    int Id = 0;
    int64_t ExpiredDateTicks = 0;
    ORVALE_FIELDS(Id, ExpiredDateTicks)
};

/// The expiry that a server mail got when it was first seen.
struct SimpleMailInfo {
    int Id = 0;
    int64_t EndDataTicks = 0;
    ORVALE_FIELDS(Id, EndDataTicks)
};

/// What the mailbox remembers.
struct MailDataLocal {
    bool FirstMail = false;
    std::vector<SimpleMail> Mid;
    std::vector<SimpleMailInfo> MailInfo;
    ORVALE_FIELDS(FirstMail, Mid, MailInfo)

    /// Records a claim once, and forgets claims whose mail has expired.
    void AddMid(int id, int64_t expiredDate);
    bool ContainsMid(int id) const;
};

}  // namespace orvale
