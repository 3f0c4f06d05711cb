import Orvale

// A letter that opens on its own page.
MailBoxItemView { openTerm: "MailBox_Open" }
