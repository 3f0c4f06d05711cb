import Orvale

// Shows its content until a quest is complete.
AfterQuest {
    property bool initOnOff: true
    property bool onOff: false
}
