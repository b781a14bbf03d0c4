{"state":1,"comment":1}
