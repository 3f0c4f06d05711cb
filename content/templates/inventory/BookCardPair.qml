import Orvale

// A row of the book: two tabs' cards side by side.
Node {
    height: 400

    BookCard { x: 24 }
    BookCard { x: 462 }
}
