import Orvale

Label { size: Theme.headingSize; color: Theme.ink; align: "center" }
