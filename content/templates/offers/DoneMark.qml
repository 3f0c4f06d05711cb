import Orvale

// Stands in for a button that has done its job.
PriceTag {
    property string term

    icon: "ui_check"
    size: 36
    label.term: term
    label.color: Theme.green
    label.maxWidth: 200
    label.wrap: false
}
