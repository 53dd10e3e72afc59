; A function in the model maps the recorded arguments to their values.
; EXPECT: sat
; EXPECT: (
; EXPECT: (define-fun f ((@vorx.var_1 (_ BitVec 4))) (_ BitVec 4) (ite (= @vorx.var_1 #b0001) #b0011 #b0000))
; EXPECT: )
(set-logic QF_UFBV)
(set-option :produce-models true)
(declare-fun f ((_ BitVec 4)) (_ BitVec 4))
(assert (= (f #b0001) #b0011))
(check-sat)
(get-model)
