(set-logic QF_BV)
(set-option :produce-models true)
(declare-const from_stdin (_ BitVec 4))
(assert (= (bvadd from_stdin #b0001) #b0110))
