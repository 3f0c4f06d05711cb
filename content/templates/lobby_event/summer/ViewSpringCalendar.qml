import Orvale

SummerCalendar { season: "Spring_0"; token: "chuntian_22_jingyanzhi_01"; cardTone: "green"; titleTerm: "SpringCalendar_Title"; tone: "green" }
