import Orvale

PassSliderBody { barTone: "purple" }
