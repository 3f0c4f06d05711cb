import Orvale

// Its children are pages that snap after a swipe.
ScrollView {
    default property alias pages: strip.data
    property int page: 0
    property int pageCount: 0

    script: "Pager"
    horizontal: true

    children: Node { id: strip; name: "content" }
}
