import Orvale

OptionRow {
    property string itemKey

    name: itemKey
    script: "NotificationItemView"
    icon: itemKey
    term: "CategoryName_" + itemKey.replace(/_\d+$/, "")
}
